#include "forms.h"

#include "core/captions.h"
#include "core/messages.h"
#include "core/translations.h"
#include "core/program_state.h"
#include "core/paths.h"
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
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <future>
#include <vector>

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
    const QVector<QRgb> palette = source.colorTable();
    const int sw = source.width(), sh = source.height();
    const int tw = size.width(), th = size.height();
    QImage out(size, QImage::Format_RGB32);
    std::vector<int> sums(std::size_t(tw) * 3);
    std::vector<int> counts(tw);
    for (int y = 0; y < th; ++y) {
        std::fill(sums.begin(), sums.end(), 0);
        std::fill(counts.begin(), counts.end(), 0);
        const int y0 = int(qint64(y) * sh / th), y1 = std::max(y0 + 1, int(qint64(y + 1) * sh / th));
        for (int sy = y0; sy < y1; ++sy) {
            const uchar* row = source.constScanLine(sy);
            for (int sx = 0; sx < sw; ++sx) {
                const int x = int(qint64(sx) * tw / sw);
                const QRgb c = indexed ? palette.value(row[sx]) : reinterpret_cast<const QRgb*>(row)[sx];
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

} // namespace

// ---------------------------------------------------------------------------
// Start window

FrmLanguage::FrmLanguage()
    : Window(kName, 15135, 10725)
{
    setWindowFlag(Qt::Dialog); // a dialog frame, kept out of the taskbar where the desktop allows
    auto* title = makeLabel(this, "Label1", 2640, 0, 11415, 1095,
        QStringLiteral("Welcome to the QVR Project"), designFont("Arial", 36, true, true));
    whiteBackground(title);
    auto* version = makeLabel(this, "Label5", 2640, 1080, 11415, 615, QStringLiteral("Version 1.2"),
        designFont("MS Sans Serif", 12));
    version->setAlignment(Qt::AlignRight | Qt::AlignTop);
    whiteBackground(version);
    whiteBackground(makeLabel(this, "Label3", 1920, 0, 735, 1455, QString()));
    whiteBackground(makeLabel(this, "Label4", 120, 1080, 1935, 495, QString()));
    // The three pictures are read (and the stretched ones sized to their
    // boxes) on other threads while this one builds the window.
    auto logo
        = std::async(std::launch::async, readPicture, QStringLiteral("FrmLanguage/Image4.png"), QSize());
    auto partners = std::async(std::launch::async, readPicture, QStringLiteral("common/partners.png"),
        twRect(0, 0, 9000, 1425).size());
    auto emblem = std::async(std::launch::async, readPicture, QStringLiteral("common/emblem.png"),
        twRect(0, 0, 9000, 3255).size());
    QLabel* logoBox = make<QLabel>(this, "Image4", 120, 0, 1875, 1095);

    for (int i = 0; i < kSlides; ++i) {
        const QByteArray name = "Image" + QByteArray::number(i + 5);
        QLabel* slide = make<QLabel>(this, name.constData(), 120, 1200, 9015, 5055);
        slide->setScaledContents(false);
        slides[i] = slide;
    }
    QLabel* partnersBox = make<QLabel>(this, "Image2", 120, 6240, 9000, 1425);
    QLabel* emblemBox = make<QLabel>(this, "Image3", 120, 7560, 9000, 3255);

    Combo1 = make<QComboBox>(this, "Combo1", 9120, 1680, 4935, 480);
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setCompleter(nullptr);
    Combo1->setFont(designFont("MS Sans Serif", 13.5, false, true));
    auto* noStrayPick = new NoEnterPick(Combo1);
    Combo1->installEventFilter(noStrayPick);
    Combo1->lineEdit()->installEventFilter(noStrayPick);
    connect(Combo1, &QComboBox::activated, this, &FrmLanguage::Combo1_Click);

    auto* add = makeButton(this, "Command1", 10800, 7080, 2535, 735, QStringLiteral("Add a Language"));
    connect(add, &QPushButton::clicked, this, &FrmLanguage::Command1_Click);
    auto* exit = makeButton(this, "Command2", 10800, 7920, 2535, 735, QStringLiteral("Exit"));
    connect(exit, &QPushButton::clicked, this, &FrmLanguage::Command2_Click);

    makeLabel(this, "Label6", 11520, 9000, 3015, 975, QStringLiteral("ZAVO"),
        designFont("Bodoni MT Black", 45.75, true, true));
    makeLine(this, "Line1", 11400, 9960, 14400, 9960);

    // The slide show runs from the moment the window exists.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &FrmLanguage::Timer1_Timer);
    Timer1->start();

    showPicture(logoBox, logo.get(), QStringLiteral("FrmLanguage/Image4.png"));
    showPicture(partnersBox, partners.get(), QStringLiteral("common/partners.png"));
    showPicture(emblemBox, emblem.get(), QStringLiteral("common/emblem.png"));
}

QString FrmLanguage::load()
{
    for (QLabel* slide : slides)
        slide->hide();
    intSlideIndex = 1;

    const LanguesRead read = readLanguesFor(1, QStringLiteral("the start window"), true);
    if (!read.ok())
        return read.error;
    requestSlide(0); // ready for the first tick

    const QStringList names = read.table.languageNames();
    for (const QString& name : names)
        Combo1->addItem(name);
    // The prompt is the edit field's text, not an entry of the list.
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QStringLiteral("Please choose a language "));
    return {};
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
    QPointer<FrmLanguage> self(this);
    QThreadPool::globalInstance()->start([self, i, file, size] {
        const QImage image = shrinkPicture(file, size);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, i, image] {
                if (self)
                    self->slideReady(i, image);
            },
            Qt::QueuedConnection);
    });
}

void FrmLanguage::slideReady(int i, const QImage& image)
{
    pendingIndex = -1;
    if (image.isNull()) {
        slides[i]->setText(message(MessageId::MissingPicture, module1().dblLanguageColumn, {slideFile(i + 1)}));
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
    makePicture(this, "Image1", 0, 0, 6300, 7455, QStringLiteral("Form8/Image1.png"), false);
}

// ---------------------------------------------------------------------------
// Introduction

Form9::Form9()
    : Window(kName, 15240, 11040)
{
    const QFont normal = designFont("MS Sans Serif", 9.75);
    makeLabel(this, "Label1", 0, 120, 3135, 735, QStringLiteral("Introduction"),
        designFont("MS Sans Serif", 24, true, true));
    makeLabel(this, "Label3", 120, 960, 4455, 495, QStringLiteral("Domaine d'application"),
        designFont("MS Sans Serif", 13.5, true));
    struct Row {
        const char* name;
        int left, top, width, height;
    };
    const Row rows[] = {
        {"Label5", 360, 1440, 14655, 255},
        {"Label2", 360, 1800, 14655, 255},
        {"Label9", 360, 2040, 14775, 255},
        {"Label6", 360, 2520, 14655, 255},
        {"Label10", 360, 2760, 14655, 255},
        {"Label13", 360, 3360, 11535, 255},
        {"Label14", 960, 3720, 9375, 255},
        {"Label15", 960, 3960, 9375, 255},
        {"Label16", 960, 4200, 9495, 255},
        {"Label17", 960, 4440, 9375, 255},
        {"Label18", 1680, 4680, 9495, 255},
        {"Label19", 960, 4920, 9615, 255},
        {"Label20", 960, 5160, 9735, 255},
        {"Label21", 960, 5400, 9975, 255},
        {"Label22", 360, 5760, 13335, 495},
        {"Label7", 360, 6840, 14655, 255},
        {"Label11", 360, 7080, 14655, 255},
        {"Label8", 360, 7560, 14655, 255},
        {"Label12", 360, 7800, 14655, 255},
    };
    for (const Row& r : rows)
        makeLabel(this, r.name, r.left, r.top, r.width, r.height, QString(), normal);
    findChild<QLabel*>(QStringLiteral("Label22"))->setWordWrap(true);
    makeLabel(this, "Label4", 120, 6360, 4455, 495, QStringLiteral("Traitement des résultats"),
        designFont("MS Sans Serif", 13.5, true));
    makePicture(this, "Image1", 6720, 0, 8520, 1200, QStringLiteral("common/partners.png"), true);
    makePicture(this, "Image2", 120, 8160, 9240, 3135, QStringLiteral("common/emblem.png"), false);

    auto* ok = makeButton(this, "Command1", 12120, 8400, 2055, 495, QStringLiteral("OK"));
    connect(ok, &QPushButton::clicked, this, &Form9::Command1_Click);
    auto* back = makeButton(this, "Command2", 12120, 9000, 2055, 495, QStringLiteral("Précédent"));
    connect(back, &QPushButton::clicked, this, &Form9::Command2_Click);
    auto* quit = makeButton(this, "Command3", 12120, 9600, 2055, 495, QStringLiteral("Quitter"));
    connect(quit, &QPushButton::clicked, this, &Form9::Command3_Click);
}

QString Form9::load()
{
    const LanguesRead read
        = readLanguesFor(lastLineOf(kForm9Captions), QStringLiteral("the introduction window"), true);
    if (!read.ok())
        return read.error;
    const Langues& table = read.table;
    const int column = table.columnOf(module1().strLanguage);
    if (column == 0)
        return message(MessageId::TableWithoutLanguage, module1().dblLanguageColumn,
                       {table.fileName, module1().strLanguage});
    Module1& m = module1();
    m.dblLanguageColumn = column;
    applyCaptions(table, kForm9Captions, column);
    m.strScopeNote1 = table.text(179, column);
    m.strScopeNote2 = table.text(180, column);
    m.strScopeNote3 = table.text(181, column);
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
    const QFont boxFont = designFont("MS Sans Serif", 13.5);
    Check3 = make<CheckBox>(this, "Check3", 600, 720, 5655, 495);
    Check3->setText(QStringLiteral("Portique simple "));
    makePicture(this, "Image3", 1080, 1200, 11280, 1410, QStringLiteral("Form10/Image3.png"), false);
    Check1 = make<CheckBox>(this, "Check1", 600, 2880, 13095, 255);
    Check1->setText(QStringLiteral("Portiques en profilés à âme pleine"));
    makePicture(this, "Image1", 960, 3240, 9270, 1605, QStringLiteral("Form10/Image1.png"), false);
    Check2 = make<CheckBox>(this, "Check2", 600, 5040, 14415, 375);
    Check2->setText(QStringLiteral("Portiques composés de poutres en treillis et de popteaux en profilé H "));
    makePicture(this, "Image2", 1080, 5520, 8850, 1485, QStringLiteral("Form10/Image2.png"), false);
    for (QCheckBox* box : {Check1, Check2, Check3})
        box->setFont(boxFont);

    makeLabel(this, "Label1(0)", 240, 4680, 135, 495, QStringLiteral("*"), designFont("MS Sans Serif", 13.5));
    makeLine(this, "Line1", 1200, 2760, 480, 2760);
    makeLine(this, "Line2", 480, 2760, 480, 7080);
    makeLine(this, "Line3", 480, 7080, 1080, 7080);
    makeLabel(
        this, "Label1(1)", 1440, 7080, 135, 495, QStringLiteral("*"), designFont("MS Sans Serif", 13.5));
    makeLabel(this, "Label2", 1680, 7080, 9375, 495, QStringLiteral("H < 15 m"));
    makePicture(this, "Image5", 6720, -120, 8520, 1275, QStringLiteral("common/partners.png"), true);
    makePicture(this, "Image4", 480, 7440, 9240, 3135, QStringLiteral("common/emblem.png"), false);

    auto* ok = makeButton(this, "Command3", 12600, 8160, 1935, 615, QStringLiteral("OK"));
    connect(ok, &QPushButton::clicked, this, &Form10::Command3_Click);
    auto* back = makeButton(this, "Command1", 12600, 8880, 1935, 615, QStringLiteral("Précédent"));
    connect(back, &QPushButton::clicked, this, &Form10::Command1_Click);
    auto* quit = makeButton(this, "Command2", 12600, 9600, 1935, 615, QStringLiteral("Quitter"));
    connect(quit, &QPushButton::clicked, this, &Form10::Command2_Click);

    // A box's handler runs whenever its tick changes, by a click or from code.
    connect(Check1, &QCheckBox::toggled, this, &Form10::Check1_Click);
    connect(Check2, &QCheckBox::toggled, this, &Form10::Check2_Click);
    connect(Check3, &QCheckBox::toggled, this, &Form10::Check3_Click);
}

QString Form10::load()
{
    const LanguesRead read
        = readLanguesFor(lastLineOf(kForm10Captions), QStringLiteral("the structure-type window"));
    if (!read.ok())
        return read.error;
    applyCaptions(read.table, kForm10Captions, module1().dblLanguageColumn);
    return {};
}

// Each box records its own type, then unticks the others; an untick runs that
// box's handler in turn, so ticking a second box leaves no box ticked and the
// clicked type chosen.
void Form10::Check1_Click()
{
    Module1& m = module1();
    m.intSolidWebFrames = 1;
    m.intLatticeFrames = 0;
    m.intSinglePortalFrame = 0;
    Check2->setChecked(false);
    Check3->setChecked(false);
}

void Form10::Check2_Click()
{
    Module1& m = module1();
    m.intLatticeFrames = 1;
    m.intSolidWebFrames = 0;
    m.intSinglePortalFrame = 0;
    Check1->setChecked(false);
    Check3->setChecked(false);
}

void Form10::Check3_Click()
{
    Module1& m = module1();
    m.intSinglePortalFrame = 1;
    m.intSolidWebFrames = 0;
    m.intLatticeFrames = 0;
    Check2->setChecked(false);
    Check1->setChecked(false);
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
