#include "forms.h"
#include "structuretype.h"

#include "core/background.h"
#include "core/captions.h"
#include "core/messages.h"
#include "core/translations.h"
#include "core/program_state.h"
#include "core/paths.h"
#include "shell/controls.h"
#include "shell/program.h"
#include "lattice/form11.h"
#include "singleframe/form17.h"
#include "solidweb/form2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <vector>

// Each structure-type box records its type in its flag (the other two flags
// become 0), then unticks the other boxes in this order.
struct StructureTypeBox {
    const char* box;
    Integer Module1::*flag;
    const char* untick[2];
};

namespace {

void whiteBackground(QLabel* lbl)
{
    lbl->setAutoFillBackground(true);
    QPalette p = lbl->palette();
    p.setColor(QPalette::Window, Qt::white);
    lbl->setPalette(p);
}

// Keeps the language list from taking typed text, or a turn of the mouse
// wheel over it, for a pick: only a choice from the list itself counts.
class NoEnterPick : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Wheel)
            return true;
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Reads a picture and shrinks it to `size` by averaging the source pixels that
// fall in each target pixel. A palette picture is read as 8-bit and never
// expanded whole, so reading a frame costs little more memory than the result.
QImage shrinkPicture(const QString& file, const QSize& size)
{
    QImageReader reader(file);
    QImage source = reader.read();
    if (source.isNull() || size.isEmpty())
        return {};
    if (source.format() != QImage::Format_Indexed8)
        source = source.convertToFormat(QImage::Format_RGB32);
    const bool indexed = source.format() == QImage::Format_Indexed8;
    // Every index of a palette picture maps to a colour, also one past the table's end.
    QVector<QRgb> palette = source.colorTable();
    palette.resize(256);
    const QRgb* colours = palette.constData();
    const int sw = source.width(), sh = source.height();
    const int tw = size.width(), th = size.height();
    QImage out(size, QImage::Format_RGB32);
    std::vector<int> sums(std::size_t(tw) * 3);
    std::vector<int> counts(tw);
    // The target column of each source column, worked out once.
    std::vector<int> column(sw);
    for (int sx = 0; sx < sw; ++sx)
        column[sx] = int(qint64(sx) * tw / sw);
    for (int y = 0; y < th; ++y) {
        std::fill(sums.begin(), sums.end(), 0);
        std::fill(counts.begin(), counts.end(), 0);
        const int y0 = int(qint64(y) * sh / th), y1 = std::max(y0 + 1, int(qint64(y + 1) * sh / th));
        for (int sy = y0; sy < y1; ++sy) {
            const uchar* row = source.constScanLine(sy);
            const auto* rgb = reinterpret_cast<const QRgb*>(row);
            for (int sx = 0; sx < sw; ++sx) {
                const int x = column[sx];
                const QRgb c = indexed ? colours[row[sx]] : rgb[sx];
                sums[3 * x] += qRed(c);
                sums[3 * x + 1] += qGreen(c);
                sums[3 * x + 2] += qBlue(c);
                ++counts[x];
            }
        }
        auto* target = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < tw; ++x) {
            const int n = std::max(1, counts[x]);
            target[x] = qRgb(sums[3 * x] / n, sums[3 * x + 1] / n, sums[3 * x + 2] / n);
        }
    }
    return out;
}

QString slideFile(int number)
{
    return QStringLiteral("FrmLanguage/Image%1.png").arg(number + 4);
}

using K = ControlKind;
const DesignFont kBanner = {"Arial", 36, true, true};
const DesignFont kVersion = {"MS Sans Serif", 12};
const DesignFont kLanguages = {"MS Sans Serif", 13.5, false, true};
const DesignFont kProduct = {"Bodoni MT Black", 45.75, true, true};

// Start window, labels in MS Sans Serif 9.75 pt. Its three pictures and the
// slides are read on other threads and shown when ready.
const ControlTable kStartControls = {
    {"Label1", K::Label, 2640, 0, 11415, 1095, "Welcome to the QVR Project", kBanner, kPlain, kInWindow},
    {"Label5", K::Label, 2640, 1080, 11415, 615, "Version 1.2", kVersion, kRight, kInWindow},
    {"Label3", K::Label, 1920, 0, 735, 1455, "", kStdFont, kPlain, kInWindow},
    {"Label4", K::Label, 120, 1080, 1935, 495, "", kStdFont, kPlain, kInWindow},
    {"Image4", K::PictureBox, 120, 0, 1875, 1095, "", kStdFont, kPlain, kInWindow},
    {"Image5", K::PictureBox, 120, 1200, 9015, 5055, "", kStdFont, kPlain, kInWindow},
    {"Image6", K::PictureBox, 120, 1200, 9015, 5055, "", kStdFont, kPlain, kInWindow},
    {"Image7", K::PictureBox, 120, 1200, 9015, 5055, "", kStdFont, kPlain, kInWindow},
    {"Image8", K::PictureBox, 120, 1200, 9015, 5055, "", kStdFont, kPlain, kInWindow},
    {"Image9", K::PictureBox, 120, 1200, 9015, 5055, "", kStdFont, kPlain, kInWindow},
    {"Image10", K::PictureBox, 120, 1200, 9015, 5055, "", kStdFont, kPlain, kInWindow},
    {"Image11", K::PictureBox, 120, 1200, 9015, 5055, "", kStdFont, kPlain, kInWindow},
    {"Image12", K::PictureBox, 120, 1200, 9015, 5055, "", kStdFont, kPlain, kInWindow},
    {"Image13", K::PictureBox, 120, 1200, 9015, 5055, "", kStdFont, kPlain, kInWindow},
    {"Image14", K::PictureBox, 120, 1200, 9015, 5055, "", kStdFont, kPlain, kInWindow},
    {"Image15", K::PictureBox, 120, 1200, 9015, 5055, "", kStdFont, kPlain, kInWindow},
    {"Image16", K::PictureBox, 120, 1200, 9015, 5055, "", kStdFont, kPlain, kInWindow},
    {"Image17", K::PictureBox, 120, 1200, 9015, 5055, "", kStdFont, kPlain, kInWindow},
    {"Image18", K::PictureBox, 120, 1200, 9015, 5055, "", kStdFont, kPlain, kInWindow},
    {"Image19", K::PictureBox, 120, 1200, 9015, 5055, "", kStdFont, kPlain, kInWindow},
    {"Image20", K::PictureBox, 120, 1200, 9015, 5055, "", kStdFont, kPlain, kInWindow},
    {"Image21", K::PictureBox, 120, 1200, 9015, 5055, "", kStdFont, kPlain, kInWindow},
    {"Image22", K::PictureBox, 120, 1200, 9015, 5055, "", kStdFont, kPlain, kInWindow},
    {"Image2", K::PictureBox, 120, 6240, 9000, 1425, "", kStdFont, kPlain, kInWindow},
    {"Image3", K::PictureBox, 120, 7560, 9000, 3255, "", kStdFont, kPlain, kInWindow},
    {"Combo1", K::List, 9120, 1680, 4935, 480, "", kLanguages, kPlain, kInWindow},
    {"Command1", K::Button, 10800, 7080, 2535, 735, "Add a Language", kStdFont, kPlain, kInWindow},
    {"Command2", K::Button, 10800, 7920, 2535, 735, "Exit", kStdFont, kPlain, kInWindow},
    {"Label6", K::Label, 11520, 9000, 3015, 975, "ZAVO", kProduct, kPlain, kInWindow},
    {"Line1", K::Line, 11400, 9960, 14400, 9960, "", kStdFont, kPlain, kInWindow},
};
// The slide frames in their order.
const char* const kSlideNames[FrmLanguage::kSlides]
    = {"Image5", "Image6", "Image7", "Image8", "Image9", "Image10", "Image11", "Image12", "Image13",
        "Image14", "Image15", "Image16", "Image17", "Image18", "Image19", "Image20", "Image21", "Image22"};

const ControlTable kForm8Controls = {
    {"Image1", K::Picture, 0, 0, 6300, 7455, "Form8/Image1.png", kStdFont, kPlain, kInWindow},
};

const DesignFont kIntroTitle = {"MS Sans Serif", 24, true, true};
const DesignFont kIntroHeading = {"MS Sans Serif", 13.5, true};

// Introduction: every label one text line high in MS Sans Serif 9.75 pt
// unless given; the list item of Label18 stands fifth from the top.
const ControlTable kForm9Controls = {
    {"Label1", K::Label, 0, 120, 3135, 735, "Introduction", kIntroTitle, kPlain, kInWindow},
    {"Label3", K::Label, 120, 960, 4455, 495, "Domaine d'application", kIntroHeading, kPlain, kInWindow},
    {"Label5", K::Label, 360, 1440, 14655, 255, "", kStdFont, kPlain, kInWindow},
    {"Label2", K::Label, 360, 1800, 14655, 255, "", kStdFont, kPlain, kInWindow},
    {"Label9", K::Label, 360, 2040, 14775, 255, "", kStdFont, kPlain, kInWindow},
    {"Label6", K::Label, 360, 2520, 14655, 255, "", kStdFont, kPlain, kInWindow},
    {"Label10", K::Label, 360, 2760, 14655, 255, "", kStdFont, kPlain, kInWindow},
    {"Label13", K::Label, 360, 3360, 11535, 255, "", kStdFont, kPlain, kInWindow},
    {"Label14", K::Label, 960, 3720, 9375, 255, "", kStdFont, kPlain, kInWindow},
    {"Label15", K::Label, 960, 3960, 9375, 255, "", kStdFont, kPlain, kInWindow},
    {"Label16", K::Label, 960, 4200, 9495, 255, "", kStdFont, kPlain, kInWindow},
    {"Label17", K::Label, 960, 4440, 9375, 255, "", kStdFont, kPlain, kInWindow},
    {"Label18", K::Label, 1680, 4680, 9495, 255, "", kStdFont, kPlain, kInWindow},
    {"Label19", K::Label, 960, 4920, 9615, 255, "", kStdFont, kPlain, kInWindow},
    {"Label20", K::Label, 960, 5160, 9735, 255, "", kStdFont, kPlain, kInWindow},
    {"Label21", K::Label, 960, 5400, 9975, 255, "", kStdFont, kPlain, kInWindow},
    {"Label22", K::Label, 360, 5760, 13335, 495, "", kStdFont, kWrap, kInWindow},
    {"Label7", K::Label, 360, 6840, 14655, 255, "", kStdFont, kPlain, kInWindow},
    {"Label11", K::Label, 360, 7080, 14655, 255, "", kStdFont, kPlain, kInWindow},
    {"Label8", K::Label, 360, 7560, 14655, 255, "", kStdFont, kPlain, kInWindow},
    {"Label12", K::Label, 360, 7800, 14655, 255, "", kStdFont, kPlain, kInWindow},
    {"Label4", K::Label, 120, 6360, 4455, 495, "Traitement des résultats", kIntroHeading, kPlain, kInWindow},
    {"Image1", K::Stretched, 6720, 0, 8520, 1200, "common/partners.png", kStdFont, kPlain, kInWindow},
    {"Image2", K::Picture, 120, 8160, 9240, 3135, "common/emblem.png", kStdFont, kPlain, kInWindow},
    {"Command1", K::Button, 12120, 8400, 2055, 495, "OK", kStdFont, kPlain, kInWindow},
    {"Command2", K::Button, 12120, 9000, 2055, 495, "Précédent", kStdFont, kPlain, kInWindow},
    {"Command3", K::Button, 12120, 9600, 2055, 495, "Quitter", kStdFont, kPlain, kInWindow},
};

const DesignFont kTypeBox = {"MS Sans Serif", 13.5};

// Structure-type choice: each type's box with its sketch, a bracket that
// joins the two multi-span types to their note.
const ControlTable kForm10Controls = {
    {"Check3", K::Check, 600, 720, 5655, 495, "Portique simple ", kTypeBox, kPlain, kInWindow},
    {"Image3", K::Picture, 1080, 1200, 11280, 1410, "Form10/Image3.png", kStdFont, kPlain, kInWindow},
    {"Check1", K::Check, 600, 2880, 13095, 255, "Portiques en profilés à âme pleine", kTypeBox, kPlain,
        kInWindow},
    {"Image1", K::Picture, 960, 3240, 9270, 1605, "Form10/Image1.png", kStdFont, kPlain, kInWindow},
    {"Check2", K::Check, 600, 5040, 14415, 375,
        "Portiques composés de poutres en treillis et de popteaux en profilé H ", kTypeBox, kPlain,
        kInWindow},
    {"Image2", K::Picture, 1080, 5520, 8850, 1485, "Form10/Image2.png", kStdFont, kPlain, kInWindow},
    {"Label1(0)", K::Label, 240, 4680, 135, 495, "*", kTypeBox, kPlain, kInWindow},
    {"Line1", K::Line, 1200, 2760, 480, 2760, "", kStdFont, kPlain, kInWindow},
    {"Line2", K::Line, 480, 2760, 480, 7080, "", kStdFont, kPlain, kInWindow},
    {"Line3", K::Line, 480, 7080, 1080, 7080, "", kStdFont, kPlain, kInWindow},
    {"Label1(1)", K::Label, 1440, 7080, 135, 495, "*", kTypeBox, kPlain, kInWindow},
    {"Label2", K::Label, 1680, 7080, 9375, 495, "H < 15 m", kStdFont, kPlain, kInWindow},
    {"Image5", K::Stretched, 6720, -120, 8520, 1275, "common/partners.png", kStdFont, kPlain, kInWindow},
    {"Image4", K::Picture, 480, 7440, 9240, 3135, "common/emblem.png", kStdFont, kPlain, kInWindow},
    {"Command3", K::Button, 12600, 8160, 1935, 615, "OK", kStdFont, kPlain, kInWindow},
    {"Command1", K::Button, 12600, 8880, 1935, 615, "Précédent", kStdFont, kPlain, kInWindow},
    {"Command2", K::Button, 12600, 9600, 1935, 615, "Quitter", kStdFont, kPlain, kInWindow},
};

const StructureTypeBox kTypeBoxes[] = {
    {"Check1", &Module1::intSolidWebFrames, {"Check2", "Check3"}},
    {"Check2", &Module1::intLatticeFrames, {"Check1", "Check3"}},
    {"Check3", &Module1::intSinglePortalFrame, {"Check2", "Check1"}},
};

} // namespace

// ---------------------------------------------------------------------------
// Start window

FrmLanguage::FrmLanguage()
    : Window(kName, 15135, 10725)
{
    setBorder(WindowBorder::FixedDialog);
    // The three pictures are read (and the stretched ones sized to their
    // boxes) on other threads while this one builds the window.
    QThreadPool* pool = &backgroundPool();
    auto logo = QtConcurrent::run(pool, readPicture, QStringLiteral("FrmLanguage/Image4.png"), QSize());
    auto partners = QtConcurrent::run(
        pool, readPicture, QStringLiteral("common/partners.png"), twRect(0, 0, 9000, 1425).size());
    auto emblem = QtConcurrent::run(
        pool, readPicture, QStringLiteral("common/emblem.png"), twRect(0, 0, 9000, 3255).size());
    buildControls(this, kStartControls, designFont("MS Sans Serif", 9.75));
    for (const char* name : {"Label1", "Label5", "Label3", "Label4"})
        whiteBackground(control<QLabel>(this, name));
    for (int i = 0; i < kSlides; ++i)
        slides[i] = control<QLabel>(this, kSlideNames[i]);

    Combo1 = control<QComboBox>(this, "Combo1");
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setCompleter(nullptr);
    auto* noStrayPick = new NoEnterPick(Combo1);
    Combo1->installEventFilter(noStrayPick);
    Combo1->lineEdit()->installEventFilter(noStrayPick);
    connect(Combo1, &QComboBox::activated, this, &FrmLanguage::Combo1_Click);
    onClicks(this, {{"Command1", &FrmLanguage::Command1_Click}, {"Command2", &FrmLanguage::Command2_Click}});

    // The slide show runs from the moment the window exists.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &FrmLanguage::Timer1_Timer);
    Timer1->start();

    showPicture(control<QLabel>(this, "Image4"), logo.result(), QStringLiteral("FrmLanguage/Image4.png"));
    showPicture(control<QLabel>(this, "Image2"), partners.result(), QStringLiteral("common/partners.png"));
    showPicture(control<QLabel>(this, "Image3"), emblem.result(), QStringLiteral("common/emblem.png"));
}

QString FrmLanguage::load()
{
    for (QLabel* slide : slides)
        slide->hide();
    intSlideIndex = 1;

    const LanguesRead read = readLanguesFor(1, QStringLiteral("the start window"), true);
    if (!read.ok())
        return read.error;

    const QStringList names = read.table.languageNames();
    for (const QString& name : names)
        Combo1->addItem(name);
    // The prompt is the edit field's text, not an entry of the list.
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QStringLiteral("Please choose a language "));
    return {};
}

// The first slide shows at the first tick, 200 ms on: it is read once the
// window is on screen, so that reading it does not delay the first frame.
void FrmLanguage::paintEvent(QPaintEvent* event)
{
    Window::paintEvent(event);
    if (painted)
        return;
    painted = true;
    QTimer::singleShot(0, this, [this] { requestSlide(0); });
}

void FrmLanguage::Timer1_Timer()
{
    if (intSlideIndex >= 19) {
        intSlideIndex = 1;
        return;
    }
    showSlide(intSlideIndex);
    ++intSlideIndex;
}

// Slide frames are large pictures, and only one shows at a time: each is read
// and shrunk to its box off the UI thread just before its turn, and a frame
// leaves memory when the next one shows. Neither start-up nor memory pays for
// the eighteen of them.
void FrmLanguage::showSlide(int number)
{
    const int i = number - 1;
    QLabel* slide = slides[i];
    if (!next.isNull() && nextIndex == i) {
        slide->setPixmap(QPixmap::fromImage(next));
        next = QImage();
    }
    for (int k = 0; k < kSlides; ++k)
        if (k != i && slides[k]->isVisible()) {
            slides[k]->hide();
            slides[k]->clear();
        }
    slide->show();
    if (slide->pixmap().isNull())
        requestSlide(i); // its turn came before it was read: it shows when ready
    requestSlide((i + 1) % kSlides);
}

void FrmLanguage::requestSlide(int i)
{
    if (pendingIndex == i || (nextIndex == i && !next.isNull()))
        return;
    if (pendingIndex >= 0) { // one reading at a time; the newest wish wins
        wantedIndex = i;
        return;
    }
    pendingIndex = i;
    const QString file = picturePath(slideFile(i + 1));
    const QSize size = slides[i]->size();
    // Before the printouts' work: the slide is due on screen.
    runInBackground(
        this, [file, size] { return shrinkPicture(file, size); },
        [this, i](const QImage& image) { slideReady(i, image); }, 1);
}

void FrmLanguage::slideReady(int i, const QImage& image)
{
    pendingIndex = -1;
    if (image.isNull()) {
        slides[i]->setText(missingPictureNote(slideFile(i + 1)));
    } else if (slides[i]->isVisible()) {
        slides[i]->setPixmap(QPixmap::fromImage(image));
    } else {
        next = image;
        nextIndex = i;
    }
    if (wantedIndex >= 0) {
        const int wanted = wantedIndex;
        wantedIndex = -1;
        requestSlide(wanted);
    }
}

void FrmLanguage::Combo1_Click(int index)
{
    Q_UNUSED(index);
    module1().strLanguage = Combo1->currentText();
    openWindow<Form9>();
}

void FrmLanguage::Command1_Click()
{
    openWindow<Form8>();
}

void FrmLanguage::Command2_Click()
{
    endProgram();
}

// ---------------------------------------------------------------------------
// "Add a Language"

Form8::Form8()
    : Window(kName, 6285, 7455)
{
    buildControls(this, kForm8Controls, font());
}

// ---------------------------------------------------------------------------
// Introduction

Form9::Form9()
    : Window(kName, 15240, 11040)
{
    buildControls(this, kForm9Controls, designFont("MS Sans Serif", 9.75));
    onClicks(this,
        {{"Command1", &Form9::Command1_Click}, {"Command2", &Form9::Command2_Click},
            {"Command3", &Form9::Command3_Click}});
}

QString Form9::load()
{
    const LanguesRead read
        = readLanguesFor(lastLineOf(kForm9Captions), QString::fromUtf8(kForm9Captions.what), true);
    if (!read.ok())
        return read.error;
    const Langues& table = read.table;
    const int column = table.columnOf(module1().strLanguage);
    if (column == 0)
        return message(MessageId::TableWithoutLanguage, module1().dblLanguageColumn,
            {table.fileName, module1().strLanguage});
    Module1& m = module1();
    m.dblLanguageColumn = column;
    const QString missing = applyCaptions(table, kForm9Captions, column);
    if (!missing.isEmpty())
        return missing;
    m.strScopeNote1 = table.text(kScopeNote1Line, column);
    m.strScopeNote2 = table.text(kScopeNote2Line, column);
    m.strScopeNote3 = table.text(kScopeNote3Line, column);
    return {};
}

void Form9::Command1_Click()
{
    close();
    openWindow<Form10>();
}

void Form9::Command2_Click()
{
    close();
}

void Form9::Command3_Click()
{
    endProgram();
}

// ---------------------------------------------------------------------------
// Structure type

Form10::Form10()
    : Window(kName, 15120, 10680)
{
    buildControls(this, kForm10Controls, designFont("MS Sans Serif", 9.75));
    onClicks(this,
        {{"Command3", &Form10::Command3_Click}, {"Command1", &Form10::Command1_Click},
            {"Command2", &Form10::Command2_Click}});
    // A box's handler runs whenever its tick changes, by a click or from code.
    for (const StructureTypeBox& type : kTypeBoxes)
        connect(control<QCheckBox>(this, type.box), &QCheckBox::toggled, this,
            [this, &type] { typeClick(type); });
}

QString Form10::load()
{
    return loadCaptions(kForm10Captions, module1().dblLanguageColumn).error;
}

// Each box records its own type, then unticks the others; an untick runs that
// box's handler in turn, so ticking a second box leaves no box ticked and the
// clicked type chosen.
void Form10::typeClick(const StructureTypeBox& type)
{
    Module1& m = module1();
    for (const StructureTypeBox& other : kTypeBoxes)
        m.*other.flag = 0;
    m.*type.flag = 1;
    for (const char* box : type.untick)
        control<QCheckBox>(this, box)->setChecked(false);
}

void Form10::Command3_Click()
{
    const Module1& m = module1();
    if (m.intSinglePortalFrame == 1)
        openWindow<Form17>();
    else if (m.intSolidWebFrames == 1)
        openWindow<Form2>();
    else if (m.intLatticeFrames == 1)
        openWindow<Form11>();
    close();
}

void Form10::Command1_Click()
{
    close();
    openWindow<Form9>();
}

void Form10::Command2_Click()
{
    endProgram();
}

QWidget* openStructureTypeWindow()
{
    return openWindow<Form10>();
}

QWidget* structureTypeWindow()
{
    return findWindow<Form10>();
}
