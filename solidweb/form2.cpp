#include "form2.h"

#include "calc_sections.h"
#include "form3.h"

#include "core/messages.h"
#include "core/translations.h"
#include "core/program_state.h"
#include "core/numbers.h"
#include "shell/forms.h"
#include "shell/numberbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

constexpr double kSpanLimit = 40;   // m; above it the method is stretched beyond its range
constexpr double kHeightLimit = 20; // m

QFont controlFont()
{
    return designFont("MS Sans Serif", 8.25);
}

QString arrayName(const char* base, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(index);
}

// A check box or option button whose caption wraps inside its box, as the
// two-line wall captions need. Only the indicator and the caption react to
// the mouse, so the overlapping wall boxes each keep their own clicks.
template <class Button, QStyle::ControlElement Element, QStyle::SubElement Indicator,
          QStyle::SubElement Contents>
class Wrapping : public Button {
public:
    using Button::Button;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionButton opt;
        this->initStyleOption(&opt);
        const QString caption = opt.text;
        opt.text.clear();
        p.drawControl(Element, opt);
        p.setPen(this->palette().color(this->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::WindowText));
        p.drawText(textRect(), int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap), caption);
    }

    bool hitButton(const QPoint& pos) const override
    {
        QStyleOptionButton opt;
        this->initStyleOption(&opt);
        const QRect indicator = this->style()->subElementRect(Indicator, &opt, this);
        const QRect text = this->fontMetrics().boundingRect(
            textRect(), int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap), this->text());
        return indicator.united(text).adjusted(-2, -2, 2, 2).contains(pos);
    }

    QSize sizeHint() const override { return this->size(); }

private:
    QRect textRect() const
    {
        QStyleOptionButton opt;
        this->initStyleOption(&opt);
        return this->style()->subElementRect(Contents, &opt, this);
    }
};

using WrapCheckBox = Wrapping<QCheckBox, QStyle::CE_CheckBox, QStyle::SE_CheckBoxIndicator,
                              QStyle::SE_CheckBoxContents>;
using WrapRadioButton = Wrapping<QRadioButton, QStyle::CE_RadioButton,
                                 QStyle::SE_RadioButtonIndicator, QStyle::SE_RadioButtonContents>;

// The title's design font is often missing; a wider substitute must not cut
// the title off, so the size steps down until the text fits its box.
void fitToWidth(QLabel* label, const QFont& design)
{
    QFont f = design;
    const QString text = label->text(); // blanks kept: they take room in a centred line
    while (f.pointSizeF() > 8 && QFontMetrics(f).horizontalAdvance(text) > label->width() - 4)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    label->setFont(f);
}

QFont titleFont()
{
    return designFont("Arial Black", 18, true, true);
}

QLabel* warningLabel(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    QLabel* label = makeLabel(parent, name, left, top, width, height, QString(), controlFont());
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, QColor(176, 0, 0));
    label->setPalette(p);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->hide();
    return label;
}

// Texts of the window, counted from the header line of the translation
// table (the header is line 1 in a normal table).
struct Form2Caption {
    int offset;
    int count;
    const char* controls[2];
};
constexpr Form2Caption kForm2Captions[] = {
    {1, 1, {"Label1", nullptr}},
    {2, 1, {"Label2", nullptr}},
    {3, 1, {"Label5", nullptr}},
    {4, 1, {"fraProfile", "Frame1"}},
    {5, 1, {"lblProfile(5)", "lblProfile(33)"}},
    {6, 1, {"lblProfile(6)", "lblProfile(32)"}},
    {7, 1, {"lblProfile(7)", "lblProfile(31)"}},
    {8, 1, {"lblProfile(8)", "lblProfile(30)"}},
    {9, 1, {"lblProfile(9)", "lblProfile(28)"}},
    {10, 1, {"lblProfile(10)", "lblProfile(29)"}},
    {11, 1, {"lblProfile(11)", "lblProfile(27)"}},
    {12, 1, {"Label12", "Label18"}},
    {13, 1, {"Check2", nullptr}},
    {14, 1, {"Check1", nullptr}},
    {15, 1, {"Option1", nullptr}},
    {16, 1, {"Option2", nullptr}},
    {17, 1, {"Label3", nullptr}},
    {18, 1, {"lblHeight", nullptr}},
    {19, 1, {"Label6", nullptr}},
    {20, 1, {"Label11", nullptr}},
    {21, 1, {"Label19", nullptr}},
    {22, 1, {"Label10", nullptr}},
    {23, 1, {"Label13", nullptr}},
    {24, 1, {"Label20", nullptr}},
    // offset 25 carries nothing this window shows
    {26, 2, {"Label14", nullptr}},
    {28, 1, {"cmdNext", nullptr}},
    {29, 1, {"cmdMainmenu", nullptr}},
    {30, 1, {"cmdQuit", nullptr}},
};
constexpr int kLastOffset = 30;

// The kept text of each typing box txtProfile(0) .. txtProfile(9).
QString Module1::*const kKeptTexts[10] = {
    &Module1::strColumnH, &Module1::strColumnB, &Module1::strColumnTf, &Module1::strColumnTw,
    &Module1::strColumnR, &Module1::strBeamR,   &Module1::strBeamTf,   &Module1::strBeamTw,
    &Module1::strBeamB,   &Module1::strBeamH,
};

// The markers are 16-bit counts that only need to stay non-zero.
void mark(Integer& marker)
{
    if (marker < 32767)
        ++marker;
}

// The number a value box holds, or nothing while its text is not a number
// (a sign or separator being typed); such a text stores nothing.
std::optional<double> boxNumber(const QLineEdit* box)
{
    return parseTypedNumber(box->text());
}

} // namespace

Form2::Form2()
    : Window(kName, 15240, 10005)
{
    setWindowFlag(Qt::Dialog); // a dialog frame, kept out of the taskbar where the desktop allows
    setFont(designFont("Arial", 8.25));
    const QFont normal = controlFont();

    makePicture(this, "Image3", 360, 0, 13995, 1815, QStringLiteral("common/banner.png"), false);
    QLabel* title = makeLabel(this, "Label1", 2520, 1920, 9495, 615,
                              QStringLiteral("Entrez les différents paramètres suivants"),
                              titleFont());
    fitToWidth(title, titleFont());
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title->setAutoFillBackground(true);
    title->setBackgroundRole(QPalette::Light);

    makeLabel(this, "Label2", 1080, 2760, 2775, 375, QStringLiteral("Colonne"),
              designFont("MS Sans Serif", 12));
    makeLabel(this, "Label5", 4920, 2760, 2775, 375, QStringLiteral("Poutre"),
              designFont("MS Sans Serif", 12));

    buildFrame(column, false, 360);
    buildFrame(beam, true, 4080);

    // Fire situation
    Check2 = new WrapCheckBox(this);
    Check2->setObjectName(QStringLiteral("Check2"));
    Check2->setGeometry(twRect(8880, 3240, 5415, 615));
    Check2->setText(QStringLiteral("Mur coupe feu parallèle au portique de la charpente métallique"));
    Check1 = new WrapCheckBox(this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(twRect(8880, 3600, 5415, 735));
    Check1->setText(
        QStringLiteral("Mur coupe feu perpendiculaire au portique de la charpente métallique"));
    Option1 = new WrapRadioButton(this);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setGeometry(twRect(8880, 4800, 4935, 375));
    Option1->setText(QStringLiteral("Incendie dans un compartiment situé au mileu de l'entrepôt"));
    Option2 = new WrapRadioButton(this);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option2->setGeometry(twRect(8880, 5160, 5175, 375));
    Option2->setText(QStringLiteral("Incendie dans un compartiment à l'extrémité de l'entrepôt"));
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(Check1), static_cast<QAbstractButton*>(Check2),
                               static_cast<QAbstractButton*>(Option1), static_cast<QAbstractButton*>(Option2)})
        b->setFont(normal);
    makeLine(this, "Line1", 8760, 3180, 14400, 3180);
    makeLine(this, "Line2", 8760, 4380, 14400, 4380);
    makeLine(this, "Line3", 8760, 3180, 8760, 4380);
    makeLine(this, "Line4", 14400, 3180, 14400, 4380);
    makeLine(this, "Line5", 8760, 4740, 14400, 4740);
    makeLine(this, "Line6", 8760, 5580, 14400, 5580);
    makeLine(this, "Line7", 8760, 4740, 8760, 5580);
    makeLine(this, "Line8", 14400, 4740, 14400, 5580);

    // Roof load
    QLabel* load = makeLabel(this, "Label14", 8640, 6120, 4215, 495,
                             QStringLiteral("Charge totale de calcul sur toiture (en situation d'incendie)"),
                             normal);
    load->setWordWrap(true);
    Text7 = make<QLineEdit>(this, "Text7", 12960, 6120, 855, 285);
    makeLabel(this, "Label8", 14040, 6120, 735, 285, QStringLiteral("N/m"), designFont("Arial", 8.25));

    // Rules between the areas
    makeLine(this, "Line9", 360, 6840, 14880, 6840);
    makeLine(this, "Line10", 6840, 6960, 6840, 9840);

    // Sketch and frame geometry
    makePicture(this, "Image1", 360, 6960, 6225, 1620, QStringLiteral("Form2/Image1.png"), false);
    makeLabel(this, "Label3", 1560, 8760, 1455, 285, QStringLiteral("Longueur (L)"), normal);
    txtLenght = make<QLineEdit>(this, "txtLenght", 3120, 8760, 1095, 285);
    makeLabel(this, "Label7(0)", 4320, 8760, 375, 285, QStringLiteral("mm"), normal);
    makeLabel(this, "lblHeight", 1560, 9120, 1455, 285, QStringLiteral("Hauteur (H)"), normal);
    txtHeight = make<QLineEdit>(this, "txtHeight", 3120, 9120, 1095, 285);
    makeLabel(this, "Label4", 4320, 9120, 375, 285, QStringLiteral("mm"), normal);
    makeLabel(this, "Label6", 1560, 9480, 1455, 285, QStringLiteral("Faîtage (f)"), normal);
    Text1 = make<QLineEdit>(this, "Text1", 3120, 9480, 1095, 285);
    makeLabel(this, "Label7(1)", 4320, 9480, 375, 285, QStringLiteral("mm"), normal);
    lblSpanWarning = warningLabel(this, "lblSpanWarning", 4800, 8760, 1995, 285);
    lblSpanWarning->setText(QStringLiteral("L > 40 m !"));
    lblHeightWarning = warningLabel(this, "lblHeightWarning", 4800, 9120, 1995, 285);
    lblHeightWarning->setText(QStringLiteral("H > 20 m !"));

    // Span counts
    makeLabel(this, "Label11", 7080, 7440, 2955, 255,
              QStringLiteral("Nombre de travée des cellules froides "), normal);
    makeLabel(this, "Label19", 7080, 7680, 2955, 255,
              QStringLiteral("situées à gauche de la cellule en feu"), normal);
    Text5 = make<QLineEdit>(this, "Text5", 10080, 7560, 975, 285);
    makeLabel(this, "Label10", 7080, 8160, 2955, 255,
              QStringLiteral("Nombre de travées de la cellule en feu"), normal);
    Text4 = make<QLineEdit>(this, "Text4", 10080, 8160, 975, 285);
    makeLabel(this, "Label13", 7080, 8640, 2955, 255,
              QStringLiteral("Nombre de travée des cellules froides"), normal);
    makeLabel(this, "Label20", 7080, 8880, 2955, 255,
              QStringLiteral("situées à droite de la cellule en feu"), normal);
    Text6 = make<QLineEdit>(this, "Text6", 10080, 8760, 975, 285);

    // Navigation, with a bracket beside the buttons
    cmdNext = makeButton(this, "cmdNext", 12720, 7560, 1695, 495, QStringLiteral("Suivant"));
    cmdNext->setEnabled(false);
    QPushButton* back = makeButton(this, "cmdMainmenu", 12720, 8280, 1695, 495, QStringLiteral("Précédent"));
    QPushButton* quit = makeButton(this, "cmdQuit", 12720, 9000, 1695, 495, QStringLiteral("Quitter"));
    makeLine(this, "Line11", 12480, 7560, 12480, 9495);
    makeLine(this, "Line12", 12480, 7560, 12600, 7560);
    makeLine(this, "Line13", 12480, 9495, 12600, 9495);

    lblTableMessage = warningLabel(this, "lblTableMessage", 360, 6600, 7335, 600);
    lblTableMessage->setWordWrap(true);
    lblTableMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTableMessage->setAutoFillBackground(true);

    for (QLineEdit* box : {txtLenght, txtHeight, Text1, Text2, Text7, Text9, Text4, Text5, Text6})
        box->setFont(normal);
    for (QLineEdit* box : {txtLenght, txtHeight, Text1, Text2, Text7, Text9})
        installNumberBox(box, NumberKind::Real);
    for (QLineEdit* box : {Text4, Text5, Text6})
        installNumberBox(box, NumberKind::Count);

    // Handlers. Setting a box's text, ticking a box or choosing a button or
    // a list entry from code runs the same handler at once, as a user's
    // change does; the record and "Suivant" follow either way.
    connect(Check1, &QCheckBox::toggled, this, &Form2::Check1_Click);
    connect(Check2, &QCheckBox::toggled, this, &Form2::Check2_Click);
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Option1_Click();
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Option2_Click();
    });
    connect(txtLenght, &QLineEdit::textChanged, this, &Form2::txtLenght_Change);
    connect(txtHeight, &QLineEdit::textChanged, this, &Form2::txtHeight_Change);
    connect(Text1, &QLineEdit::textChanged, this, &Form2::Text1_Change);
    connect(Text2, &QLineEdit::textChanged, this, &Form2::Text2_Change);
    connect(Text4, &QLineEdit::textChanged, this, &Form2::Text4_Change);
    connect(Text5, &QLineEdit::textChanged, this, &Form2::Text5_Change);
    connect(Text6, &QLineEdit::textChanged, this, &Form2::Text6_Change);
    connect(Text7, &QLineEdit::textChanged, this, &Form2::Text7_Change);
    connect(Text9, &QLineEdit::textChanged, this, &Form2::Text9_Change);
    for (int i = 0; i < 10; ++i)
        connect(txtProfile[i], &QLineEdit::textChanged, this, [this, i] { txtProfile_Change(i); });
    connect(cmdNext, &QPushButton::clicked, this, &Form2::cmdNext_Click);
    connect(back, &QPushButton::clicked, this, &Form2::cmdMainmenu_Click);
    connect(quit, &QPushButton::clicked, this, &Form2::cmdQuit_Click);

    setTabOrder(column.type, column.profile);
}

void Form2::buildFrame(SectionFrame& f, bool isBeam, int left)
{
    f.beam = isBeam;
    const QFont normal = controlFont();
    f.frame = make<QGroupBox>(this, isBeam ? "Frame1" : "fraProfile", left, 3240, 3615, 3495);
    f.frame->setTitle(QStringLiteral("Profile acier"));
    f.frame->setFont(normal);
    QWidget* fr = f.frame;

    f.type = make<QComboBox>(fr, isBeam ? "cboTypeBeam" : "cboType", 1080, 240, 2055, 315);
    f.type->addItems(kSectionTypes);
    f.type->setCurrentIndex(-1);
    f.profile = make<QComboBox>(fr, isBeam ? "cboProfileBeam" : "cboProfile", 1080, 600, 2055, 315);
    for (QComboBox* list : {f.type, f.profile}) {
        list->setFont(normal);
        list->setMaxVisibleItems(20);
    }
    makeLabel(fr, isBeam ? "lblProfile(33)" : "lblProfile(5)", 180, 300, 855, 285,
              QStringLiteral("Type:"), normal);
    f.profileCaption = makeLabel(fr, isBeam ? "lblProfile(32)" : "lblProfile(6)", 180, 660, 855,
                                 285, QStringLiteral("Profile:"), normal);

    // Rows h, b, tf, tw, r: caption, value label, typing box, unit.
    struct Row {
        const char* caption;
        int captionIndex[2], valueIndex[2], boxIndex[2], unitIndex[2];
        int top;
    };
    const Row rows[5] = {
        {"Hauteur (h):", {7, 31}, {0, 21}, {0, 9}, {12, 26}, 1080},
        {"Largeur  (b):", {8, 30}, {1, 20}, {1, 8}, {13, 25}, 1440},
        {"épaisseur des semelles (tf):", {9, 28}, {2, 19}, {2, 6}, {14, 24}, 1800},
        {"épaisseur de l'âme (tw):", {10, 29}, {3, 18}, {3, 7}, {15, 23}, 2160},
        {"Rayon du filet (r):", {11, 27}, {4, 17}, {4, 5}, {16, 22}, 2520},
    };
    const int k = isBeam ? 1 : 0;
    for (int i = 0; i < 5; ++i) {
        const Row& row = rows[i];
        QLabel* caption = makeLabel(fr, "", 180, row.top, 2055, 285, QString::fromUtf8(row.caption), normal);
        caption->setObjectName(arrayName("lblProfile", row.captionIndex[k]));
        f.values[i] = makeLabel(fr, "", 2280, row.top, 795, 285, QString(), normal);
        f.values[i]->setObjectName(arrayName("lblProfile", row.valueIndex[k]));
        QLineEdit* box = make<QLineEdit>(fr, "", 2280, row.top, 735, 300);
        box->setObjectName(arrayName("txtProfile", row.boxIndex[k]));
        box->setFont(normal);
        f.boxes[i] = box;
        txtProfile[row.boxIndex[k]] = box;
        QLabel* unit = makeLabel(fr, "", 3120, row.top, 375, 285, QStringLiteral("mm"), normal);
        unit->setObjectName(arrayName("lblProfile", row.unitIndex[k]));
    }
    // "USER" empties h, b, tw, tf, r in this order (kept as designed).
    f.emptyOrder = {0, 1, 3, 2, 4};

    makeLabel(fr, isBeam ? "Label18" : "Label12", 180, 2880, 2055, 285, QStringLiteral("Inertie"), normal);
    f.inertiaValue = makeLabel(fr, isBeam ? "lblProfile(35)" : "lblProfile(34)", 2280, 2880, 795,
                               285, QString(), normal);
    f.inertiaBox = make<QLineEdit>(fr, isBeam ? "Text9" : "Text2", 2280, 2880, 735, 285);
    (isBeam ? Text9 : Text2) = f.inertiaBox;
    makeLabel(fr, isBeam ? "Label17(1)" : "Label17(0)", 3120, 2880, 255, 285, QStringLiteral("cm"), normal);
    makeLabel(fr, isBeam ? "Label9(0)" : "Label9(1)", 3360, 2820, 195, 225, QStringLiteral("4"),
              designFont("MS Sans Serif", 6));

    // A typing box lies in front of its value label.
    for (QLineEdit* box : f.boxes)
        box->raise();
    f.inertiaBox->raise();

    // A list's click runs for every choice: a change of entry by the user or
    // from code (currentIndexChanged) and a user's pick of the entry already
    // shown (activated without a change). A user's pick emits both, the
    // change first; the flag keeps it to one run.
    auto wire = [this](QComboBox* list, bool& handled, std::function<void()> handler) {
        connect(list, &QComboBox::currentIndexChanged, this, [this, &handled, handler](int index) {
            if (index < 0)
                return; // emptied, not a choice
            handled = true;
            QTimer::singleShot(0, this, [&handled] { handled = false; });
            handler();
        });
        connect(list, &QComboBox::activated, this, [&handled, handler](int) {
            if (handled) {
                handled = false;
                return;
            }
            handler();
        });
    };
    wire(f.type, f.typeHandled, [this, &f] { typeClick(f); });
    wire(f.profile, f.pickHandled, [this, &f] { profileClick(f); });
}

QString Form2::load()
{
    Module1& m = module1();
    m.dblInertiaColumn = 0;
    m.dblCLeft = 0;
    m.dblCRight = 0;
    m.intRidgeRiseEntered = 0;
    m.intSpansLeftEntered = 0;
    m.intSpansRightEntered = 0;
    // Span and height typed in the single portal frame window are in mm and
    // belong to that window; here only what these boxes stored counts.
    if (m.spanHeightFromSingleFrame) {
        m.dblSpanLength = 0;
        m.dblPortalHeight = 0;
        m.spanHeightFromSingleFrame = false;
    }

    const QString what = QStringLiteral("the solid-web input window");
    LanguesRead read = readLanguesFor(1, what, true);
    if (!read.ok())
        return read.error;
    const Langues& table = read.table;
    const int header = table.headerLine();
    const QString shortFile = table.requireLines(header + kLastOffset, what);
    if (!shortFile.isEmpty())
        return shortFile;
    const int languageColumn = table.columnOf(m.strLanguage);
    if (languageColumn == 0)
        return message(MessageId::TableWithoutLanguage, m.dblLanguageColumn,
                       {table.fileName, m.strLanguage});
    m.dblLanguageColumn = languageColumn;

    for (const Form2Caption& c : kForm2Captions) {
        const QString text = table.joined(header + c.offset, c.count, languageColumn);
        for (const char* name : c.controls)
            if (name)
                if (QWidget* control = findChild<QWidget*>(QLatin1String(name)))
                    setControlText(control, text);
    }
    fitToWidth(findChild<QLabel*>(QStringLiteral("Label1")), titleFont());
    return {};
}

// ---------------------------------------------------------------------------
// Section frames

void Form2::typeClick(SectionFrame& f)
{
    Module1& m = module1();
    const QString type = f.type->currentText();
    f.profile->clear();
    (f.beam ? m.strBeamType : m.strColumnType) = type;

    if (type == QLatin1String("USER")) {
        for (QLineEdit* box : f.boxes)
            box->show();
        f.inertiaBox->show();
        for (QLabel* value : f.values)
            value->hide();
        f.inertiaValue->hide();
        f.profile->setEnabled(false);
        f.profileCaption->setEnabled(false);
        for (int row : f.emptyOrder)
            f.boxes[row]->clear(); // each box that held text runs its handler
        f.message.clear();
        showTableMessages();
        return;
    }

    for (QLineEdit* box : f.boxes)
        box->hide();
    f.inertiaBox->hide();
    for (QLabel* value : f.values)
        value->show();
    f.inertiaValue->show();
    f.profile->setEnabled(true);
    f.profileCaption->setEnabled(true);

    const SectionListRead list = listSections(sectionTablePath(type));
    f.message = list.error;
    if (list.ok()) {
        const QSignalBlocker quiet(f.profile); // filling is no pick
        f.profile->addItems(list.names);
        f.profile->setCurrentIndex(-1);
    }
    showTableMessages();
}

void Form2::profileClick(SectionFrame& f)
{
    Module1& m = module1();
    const QString name = f.profile->currentText();
    const QString path = sectionTablePath(f.type->currentText());
    const SectionPickRead pick = findSection(path, name);
    if (!pick.ok() || !pick.found) {
        // Nothing is stored from a table we cannot read: what the user
        // entered before stays as it was.
        f.message = pick.ok() ? message(MessageId::SectionGone, m.dblLanguageColumn,
                                        {QDir::toNativeSeparators(path), name.trimmed()})
                              : pick.error;
        showTableMessages();
        return;
    }
    f.message.clear();
    showTableMessages();

    const SectionRecord& r = pick.record;
    if (f.beam) {
        m.dblInertiaBeamUser = 0;
        m.strBeamSection = name;
        m.dblInertiaBeamTable = r.inertia;
    } else {
        m.dblInertiaColumnUser = 0;
        m.strColumnSection = name;
        m.dblInertiaColumnTable = r.inertia;
    }
    const double shown[5] = {r.h, r.b, r.tf, r.tw, r.r};
    for (int i = 0; i < 5; ++i)
        f.values[i]->setText(formatGeneral(shown[i]));
    f.inertiaValue->setText(formatGeneral(r.inertia));
    evaluateNext();
}

void Form2::txtProfile_Change(int index)
{
    module1().*kKeptTexts[index] = txtProfile[index]->text();
}

void Form2::showTableMessages()
{
    QStringList lines;
    for (const QString& message : {column.message, beam.message})
        if (!message.isEmpty())
            lines.append(message);
    lblTableMessage->setText(lines.join(QLatin1Char('\n')));
    // Grows down over the sketch as far as the messages need (two long file
    // names take more than the designed height), never below the window.
    const int top = lblTableMessage->y();
    const int needed = std::max(tw(600), lblTableMessage->heightForWidth(lblTableMessage->width()));
    lblTableMessage->resize(lblTableMessage->width(), std::min(needed, height() - top));
    lblTableMessage->setVisible(!lines.isEmpty());
    if (!lines.isEmpty())
        lblTableMessage->raise();
}

// ---------------------------------------------------------------------------
// Fire situation

// Each wall box records its own orientation on every click and unticks the
// other; unticking a ticked box runs that box's handler in turn (nested), so
// switching from one ticked box to the other leaves neither ticked and the
// orientation of the box clicked last recorded.
void Form2::Check1_Click()
{
    Module1& m = module1();
    m.intWallPerpendicular = 1;
    m.intWallParallel = 0;
    Check2->setChecked(false);
    evaluateNext();
}

void Form2::Check2_Click()
{
    Module1& m = module1();
    m.intWallPerpendicular = 0;
    m.intWallParallel = 1;
    Check1->setChecked(false);
    evaluateNext();
}

// The two option buttons form one group: choosing one clears the other.
void Form2::Option1_Click()
{
    Module1& m = module1();
    m.intFireMiddle = 1;
    m.intFireEnd = 0;
    evaluateNext();
}

void Form2::Option2_Click()
{
    Module1& m = module1();
    m.intFireMiddle = 0;
    m.intFireEnd = 1;
    evaluateNext();
}

// ---------------------------------------------------------------------------
// Value boxes: lengths typed in mm are stored in m; the roof slope is
// p = 200 f / L in percent (ridge rise over the half-span). A text that is
// not (yet) a number stores nothing and leaves "Suivant" alone.

void Form2::txtLenght_Change()
{
    Module1& m = module1();
    const std::optional<double> v = boxNumber(txtLenght);
    if (txtLenght->text().isEmpty() || (v && *v == 0)) {
        cmdNext->setEnabled(false);
        m.dblSpanLength = 0; // the slope keeps its value
        lblSpanWarning->hide();
    } else if (v) {
        m.dblSpanLength = *v / 1000;
        m.spanHeightFromSingleFrame = false;
        m.dblRoofSlope = m.dblRidgeRise * 200 / m.dblSpanLength;
        lblSpanWarning->setVisible(m.dblSpanLength > kSpanLimit);
    } else {
        return;
    }
    evaluateNext();
}

void Form2::txtHeight_Change()
{
    Module1& m = module1();
    const std::optional<double> v = boxNumber(txtHeight);
    if (txtHeight->text().isEmpty()) {
        cmdNext->setEnabled(false);
        m.dblPortalHeight = 0; // strHeightText keeps the last text
        lblHeightWarning->hide();
    } else if (v) {
        m.strHeightText = txtHeight->text();
        m.dblPortalHeight = *v / 1000;
        m.spanHeightFromSingleFrame = false;
        lblHeightWarning->setVisible(m.dblPortalHeight > kHeightLimit);
    } else {
        return;
    }
    evaluateNext();
}

void Form2::Text1_Change()
{
    Module1& m = module1();
    const std::optional<double> v = boxNumber(Text1);
    if (Text1->text().isEmpty()) {
        cmdNext->setEnabled(false);
        m.intRidgeRiseEntered = 0; // the ridge rise keeps its value
    } else if (v) {
        m.dblRidgeRise = *v / 1000;
        mark(m.intRidgeRiseEntered);
    } else {
        return;
    }
    if (m.dblSpanLength != 0)
        m.dblRoofSlope = m.dblRidgeRise * 200 / m.dblSpanLength;
    evaluateNext();
}

void Form2::Text7_Change()
{
    Module1& m = module1();
    const std::optional<double> v = boxNumber(Text7);
    if (Text7->text().isEmpty()) {
        cmdNext->setEnabled(false);
        m.dblRoofLoad = 0;
    } else if (v) {
        m.dblRoofLoad = *v;
    } else {
        return;
    }
    evaluateNext();
}

void Form2::Text4_Change()
{
    Module1& m = module1();
    const std::optional<double> v = boxNumber(Text4);
    const std::optional<Integer> count = v ? toInteger(*v) : std::nullopt;
    if (Text4->text().isEmpty()) {
        cmdNext->setEnabled(false);
        m.intSpansFire = 0; // the typed copies keep their values
    } else if (count.has_value()) {
        const Integer n = count.value_or(0);
        m.intSpansFire = n;
        m.intSpansFireTyped = n;
        m.dblSpansFire = n;
    } else {
        return;
    }
    evaluateNext();
}

void Form2::Text5_Change()
{
    Module1& m = module1();
    const std::optional<double> v = boxNumber(Text5);
    const std::optional<Integer> count = v ? toInteger(*v) : std::nullopt;
    if (Text5->text().isEmpty()) {
        cmdNext->setEnabled(false);
        m.intSpansLeftEntered = 0; // the count keeps its value
    } else if (count) {
        m.intSpansLeft = *count;
        mark(m.intSpansLeftEntered);
    } else {
        return;
    }
    evaluateNext();
}

void Form2::Text6_Change()
{
    Module1& m = module1();
    const std::optional<double> v = boxNumber(Text6);
    const std::optional<Integer> count = v ? toInteger(*v) : std::nullopt;
    if (Text6->text().isEmpty()) {
        cmdNext->setEnabled(false);
        m.intSpansRightEntered = 0; // the count keeps its value
    } else if (count) {
        m.intSpansRight = *count;
        mark(m.intSpansRightEntered);
    } else {
        return;
    }
    evaluateNext();
}

// A typed inertia replaces the picked section's: only one of the two is non-zero.
void Form2::Text2_Change()
{
    Module1& m = module1();
    const std::optional<double> v = boxNumber(Text2);
    if (Text2->text().isEmpty()) {
        cmdNext->setEnabled(false);
        m.dblInertiaColumnTable = 0;
        m.dblInertiaColumnUser = 0;
    } else if (v) {
        m.dblInertiaColumnTable = 0;
        m.dblInertiaColumnUser = *v;
    } else {
        return;
    }
    evaluateNext();
}

void Form2::Text9_Change()
{
    Module1& m = module1();
    const std::optional<double> v = boxNumber(Text9);
    if (Text9->text().isEmpty()) {
        cmdNext->setEnabled(false);
        m.dblInertiaBeamTable = 0;
        m.dblInertiaBeamUser = 0;
    } else if (v) {
        m.dblInertiaBeamTable = 0;
        m.dblInertiaBeamUser = *v;
    } else {
        return;
    }
    evaluateNext();
}

// "Suivant" only ever gets enabled here. The ridge rise and the cold-span
// counts are tested by their entry markers, since 0 is a valid value for
// them (flat roof, no cold compartment on that side).
void Form2::evaluateNext()
{
    const Module1& m = module1();
    if (m.dblSpanLength != 0 && m.intRidgeRiseEntered != 0 && m.intSpansLeftEntered != 0
        && m.intSpansRightEntered != 0 && m.dblRoofLoad != 0 && m.dblPortalHeight != 0
        && m.intSpansFire != 0 && (m.intFireMiddle == 1 || m.intFireEnd == 1)
        && (m.intWallPerpendicular == 1 || m.intWallParallel == 1)
        && (m.dblInertiaColumnTable != 0 || m.dblInertiaColumnUser != 0)
        && (m.dblInertiaBeamTable != 0 || m.dblInertiaBeamUser != 0))
        cmdNext->setEnabled(true);
}

// ---------------------------------------------------------------------------
// Navigation

void Form2::cmdNext_Click()
{
    close();
    openWindow<Form3>();
}

void Form2::cmdMainmenu_Click()
{
    close();
    openWindow<Form10>();
}

void Form2::cmdQuit_Click()
{
    endProgram();
}
