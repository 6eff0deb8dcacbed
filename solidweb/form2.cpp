#include "form2.h"

#include "sections.h"
#include "captions.h"
#include "form3.h"
#include "cases.h"
#include "input.h"
#include "rules.h"

#include "core/messages.h"
#include "core/translations.h"
#include "core/program_state.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "shell/controls.h"
#include "shell/program.h"
#include "shell/structuretype.h"
#include "shell/valuebox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <functional>

// The controls of each section frame by role, and the fields they keep.
struct SectionFrameNames {
    const char* type;
    const char* profile;
    const char* profileCaption;
    const char* values[5]; // h, b, tf, tw, r value labels
    const char* boxes[5]; // h, b, tf, tw, r typing boxes
    QString Module1::*kept[5]; // their texts, stored unchanged; only "Back" reads them
    const char* inertiaValue;
    const char* inertiaBox;
    QString Module1::*typeText; // the type last chosen
    QString Module1::*section; // the section last picked
    double Module1::*userInertia; // the inertia typed
    int emptyOrder[5]; // rows in the order "USER" empties their boxes (kept as designed)
};
namespace {

const SectionFrameNames kColumnFrame = {"cboType", "cboProfile", "lblProfile(6)",
    {"lblProfile(0)", "lblProfile(1)", "lblProfile(2)", "lblProfile(3)", "lblProfile(4)"},
    {"txtProfile(0)", "txtProfile(1)", "txtProfile(2)", "txtProfile(3)", "txtProfile(4)"},
    {&Module1::strColumnH, &Module1::strColumnB, &Module1::strColumnTf, &Module1::strColumnTw,
        &Module1::strColumnR},
    "lblProfile(34)", "Text2", &Module1::strColumnType, &Module1::strColumnSection,
    &Module1::dblInertiaColumnUser, {0, 1, 3, 2, 4}};
const SectionFrameNames kBeamFrame = {"cboTypeBeam", "cboProfileBeam", "lblProfile(32)",
    {"lblProfile(21)", "lblProfile(20)", "lblProfile(19)", "lblProfile(18)", "lblProfile(17)"},
    {"txtProfile(9)", "txtProfile(8)", "txtProfile(6)", "txtProfile(7)", "txtProfile(5)"},
    {&Module1::strBeamH, &Module1::strBeamB, &Module1::strBeamTf, &Module1::strBeamTw, &Module1::strBeamR},
    "lblProfile(35)", "Text9", &Module1::strBeamType, &Module1::strBeamSection, &Module1::dblInertiaBeamUser,
    {0, 1, 3, 2, 4}};

QFont titleFont()
{
    return designFont("Arial Black", 18, true, true);
}

using K = ControlKind;
const DesignFont kHeading = {"MS Sans Serif", 12};
const DesignFont kArial = {"Arial", 8.25};
const DesignFont kExponent = {"MS Sans Serif", 6};

// The window as designed; controls in MS Sans Serif 8.25 pt unless given.
// In each section-frame row the caption stands left, the value label and the
// typing box share one place (the box in front), and the unit follows.
const ControlTable kForm2Controls = {
    {"Image3", K::Picture, 360, 0, 13995, 1815, "common/banner.png", kStdFont, kPlain, kInWindow},
    {"Label1", K::Label, 2520, 1920, 9495, 615, "Entrez les différents paramètres suivants",
        {"Arial Black", 18, true, true}, kCentred, kInWindow},
    {"Label2", K::Label, 1080, 2760, 2775, 375, "Colonne", kHeading, kPlain, kInWindow},
    {"Label5", K::Label, 4920, 2760, 2775, 375, "Poutre", kHeading, kPlain, kInWindow},

    // Column frame
    {"fraProfile", K::Frame, 360, 3240, 3615, 3495, "Profile acier", kStdFont, kPlain, kInWindow},
    {"cboType", K::List, 1080, 240, 2055, 315, "", kStdFont, kPlain, "fraProfile"},
    {"cboProfile", K::List, 1080, 600, 2055, 315, "", kStdFont, kPlain, "fraProfile"},
    {"lblProfile(5)", K::Label, 180, 300, 855, 285, "Type:", kStdFont, kPlain, "fraProfile"},
    {"lblProfile(6)", K::Label, 180, 660, 855, 285, "Profile:", kStdFont, kPlain, "fraProfile"},
    {"lblProfile(7)", K::Label, 180, 1080, 2055, 285, "Hauteur (h):", kStdFont, kPlain, "fraProfile"},
    {"lblProfile(0)", K::Label, 2280, 1080, 795, 285, "", kStdFont, kPlain, "fraProfile"},
    {"txtProfile(0)", K::Box, 2280, 1080, 735, 300, "", kStdFont, kPlain, "fraProfile"},
    {"lblProfile(12)", K::Label, 3120, 1080, 375, 285, "mm", kStdFont, kPlain, "fraProfile"},
    {"lblProfile(8)", K::Label, 180, 1440, 2055, 285, "Largeur  (b):", kStdFont, kPlain, "fraProfile"},
    {"lblProfile(1)", K::Label, 2280, 1440, 795, 285, "", kStdFont, kPlain, "fraProfile"},
    {"txtProfile(1)", K::Box, 2280, 1440, 735, 300, "", kStdFont, kPlain, "fraProfile"},
    {"lblProfile(13)", K::Label, 3120, 1440, 375, 285, "mm", kStdFont, kPlain, "fraProfile"},
    {"lblProfile(9)", K::Label, 180, 1800, 2055, 285, "épaisseur des semelles (tf):", kStdFont, kPlain,
        "fraProfile"},
    {"lblProfile(2)", K::Label, 2280, 1800, 795, 285, "", kStdFont, kPlain, "fraProfile"},
    {"txtProfile(2)", K::Box, 2280, 1800, 735, 300, "", kStdFont, kPlain, "fraProfile"},
    {"lblProfile(14)", K::Label, 3120, 1800, 375, 285, "mm", kStdFont, kPlain, "fraProfile"},
    {"lblProfile(10)", K::Label, 180, 2160, 2055, 285, "épaisseur de l'âme (tw):", kStdFont, kPlain,
        "fraProfile"},
    {"lblProfile(3)", K::Label, 2280, 2160, 795, 285, "", kStdFont, kPlain, "fraProfile"},
    {"txtProfile(3)", K::Box, 2280, 2160, 735, 300, "", kStdFont, kPlain, "fraProfile"},
    {"lblProfile(15)", K::Label, 3120, 2160, 375, 285, "mm", kStdFont, kPlain, "fraProfile"},
    {"lblProfile(11)", K::Label, 180, 2520, 2055, 285, "Rayon du filet (r):", kStdFont, kPlain, "fraProfile"},
    {"lblProfile(4)", K::Label, 2280, 2520, 795, 285, "", kStdFont, kPlain, "fraProfile"},
    {"txtProfile(4)", K::Box, 2280, 2520, 735, 300, "", kStdFont, kPlain, "fraProfile"},
    {"lblProfile(16)", K::Label, 3120, 2520, 375, 285, "mm", kStdFont, kPlain, "fraProfile"},
    {"Label12", K::Label, 180, 2880, 2055, 285, "Inertie", kStdFont, kPlain, "fraProfile"},
    {"lblProfile(34)", K::Label, 2280, 2880, 795, 285, "", kStdFont, kPlain, "fraProfile"},
    {"Text2", K::Box, 2280, 2880, 735, 285, "", kStdFont, kPlain, "fraProfile"},
    {"Label17(0)", K::Label, 3120, 2880, 255, 285, "cm", kStdFont, kPlain, "fraProfile"},
    {"Label9(1)", K::Label, 3360, 2820, 195, 225, "4", kExponent, kPlain, "fraProfile"},

    // Beam frame
    {"Frame1", K::Frame, 4080, 3240, 3615, 3495, "Profile acier", kStdFont, kPlain, kInWindow},
    {"cboTypeBeam", K::List, 1080, 240, 2055, 315, "", kStdFont, kPlain, "Frame1"},
    {"cboProfileBeam", K::List, 1080, 600, 2055, 315, "", kStdFont, kPlain, "Frame1"},
    {"lblProfile(33)", K::Label, 180, 300, 855, 285, "Type:", kStdFont, kPlain, "Frame1"},
    {"lblProfile(32)", K::Label, 180, 660, 855, 285, "Profile:", kStdFont, kPlain, "Frame1"},
    {"lblProfile(31)", K::Label, 180, 1080, 2055, 285, "Hauteur (h):", kStdFont, kPlain, "Frame1"},
    {"lblProfile(21)", K::Label, 2280, 1080, 795, 285, "", kStdFont, kPlain, "Frame1"},
    {"txtProfile(9)", K::Box, 2280, 1080, 735, 300, "", kStdFont, kPlain, "Frame1"},
    {"lblProfile(26)", K::Label, 3120, 1080, 375, 285, "mm", kStdFont, kPlain, "Frame1"},
    {"lblProfile(30)", K::Label, 180, 1440, 2055, 285, "Largeur  (b):", kStdFont, kPlain, "Frame1"},
    {"lblProfile(20)", K::Label, 2280, 1440, 795, 285, "", kStdFont, kPlain, "Frame1"},
    {"txtProfile(8)", K::Box, 2280, 1440, 735, 300, "", kStdFont, kPlain, "Frame1"},
    {"lblProfile(25)", K::Label, 3120, 1440, 375, 285, "mm", kStdFont, kPlain, "Frame1"},
    {"lblProfile(28)", K::Label, 180, 1800, 2055, 285, "épaisseur des semelles (tf):", kStdFont, kPlain,
        "Frame1"},
    {"lblProfile(19)", K::Label, 2280, 1800, 795, 285, "", kStdFont, kPlain, "Frame1"},
    {"txtProfile(6)", K::Box, 2280, 1800, 735, 300, "", kStdFont, kPlain, "Frame1"},
    {"lblProfile(24)", K::Label, 3120, 1800, 375, 285, "mm", kStdFont, kPlain, "Frame1"},
    {"lblProfile(29)", K::Label, 180, 2160, 2055, 285, "épaisseur de l'âme (tw):", kStdFont, kPlain,
        "Frame1"},
    {"lblProfile(18)", K::Label, 2280, 2160, 795, 285, "", kStdFont, kPlain, "Frame1"},
    {"txtProfile(7)", K::Box, 2280, 2160, 735, 300, "", kStdFont, kPlain, "Frame1"},
    {"lblProfile(23)", K::Label, 3120, 2160, 375, 285, "mm", kStdFont, kPlain, "Frame1"},
    {"lblProfile(27)", K::Label, 180, 2520, 2055, 285, "Rayon du filet (r):", kStdFont, kPlain, "Frame1"},
    {"lblProfile(17)", K::Label, 2280, 2520, 795, 285, "", kStdFont, kPlain, "Frame1"},
    {"txtProfile(5)", K::Box, 2280, 2520, 735, 300, "", kStdFont, kPlain, "Frame1"},
    {"lblProfile(22)", K::Label, 3120, 2520, 375, 285, "mm", kStdFont, kPlain, "Frame1"},
    {"Label18", K::Label, 180, 2880, 2055, 285, "Inertie", kStdFont, kPlain, "Frame1"},
    {"lblProfile(35)", K::Label, 2280, 2880, 795, 285, "", kStdFont, kPlain, "Frame1"},
    {"Text9", K::Box, 2280, 2880, 735, 285, "", kStdFont, kPlain, "Frame1"},
    {"Label17(1)", K::Label, 3120, 2880, 255, 285, "cm", kStdFont, kPlain, "Frame1"},
    {"Label9(0)", K::Label, 3360, 2820, 195, 225, "4", kExponent, kPlain, "Frame1"},

};

// Below the fire situation (buildFireSituation), in the same manner.
const ControlTable kForm2LowerControls = {
    // Roof load
    {"Label14", K::Label, 8640, 6120, 4215, 495,
        "Charge totale de calcul sur toiture (en situation d'incendie)", kStdFont, kWrap, kInWindow},
    {"Text7", K::Box, 12960, 6120, 855, 285, "", kStdFont, kPlain, kInWindow},
    {"Label8", K::Label, 14040, 6120, 735, 285, "N/m", kArial, kPlain, kInWindow},

    // Rules between the areas
    {"Line9", K::Line, 360, 6840, 14880, 6840, "", kStdFont, kPlain, kInWindow},
    {"Line10", K::Line, 6840, 6960, 6840, 9840, "", kStdFont, kPlain, kInWindow},

    // Sketch and frame geometry, with the notes above the range the method covers
    {"Image1", K::Picture, 360, 6960, 6225, 1620, "Form2/Image1.png", kStdFont, kPlain, kInWindow},
    {"Label3", K::Label, 1560, 8760, 1455, 285, "Longueur (L)", kStdFont, kPlain, kInWindow},
    {"txtLenght", K::Box, 3120, 8760, 1095, 285, "", kStdFont, kPlain, kInWindow},
    {"Label7(0)", K::Label, 4320, 8760, 375, 285, "mm", kStdFont, kPlain, kInWindow},
    {"lblHeight", K::Label, 1560, 9120, 1455, 285, "Hauteur (H)", kStdFont, kPlain, kInWindow},
    {"txtHeight", K::Box, 3120, 9120, 1095, 285, "", kStdFont, kPlain, kInWindow},
    {"Label4", K::Label, 4320, 9120, 375, 285, "mm", kStdFont, kPlain, kInWindow},
    {"Label6", K::Label, 1560, 9480, 1455, 285, "Faîtage (f)", kStdFont, kPlain, kInWindow},
    {"Text1", K::Box, 3120, 9480, 1095, 285, "", kStdFont, kPlain, kInWindow},
    {"Label7(1)", K::Label, 4320, 9480, 375, 285, "mm", kStdFont, kPlain, kInWindow},
    {"lblSpanWarning", K::Warning, 4800, 8760, 1995, 285, "L > 40 m !", kStdFont, kMiddle, kInWindow},
    {"lblHeightWarning", K::Warning, 4800, 9120, 1995, 285, "H > 20 m !", kStdFont, kMiddle, kInWindow},

    // Span counts
    {"Label11", K::Label, 7080, 7440, 2955, 255, "Nombre de travée des cellules froides ", kStdFont, kPlain,
        kInWindow},
    {"Label19", K::Label, 7080, 7680, 2955, 255, "situées à gauche de la cellule en feu", kStdFont, kPlain,
        kInWindow},
    {"Text5", K::Box, 10080, 7560, 975, 285, "", kStdFont, kPlain, kInWindow},
    {"Label10", K::Label, 7080, 8160, 2955, 255, "Nombre de travées de la cellule en feu", kStdFont, kPlain,
        kInWindow},
    {"Text4", K::Box, 10080, 8160, 975, 285, "", kStdFont, kPlain, kInWindow},
    {"Label13", K::Label, 7080, 8640, 2955, 255, "Nombre de travée des cellules froides", kStdFont, kPlain,
        kInWindow},
    {"Label20", K::Label, 7080, 8880, 2955, 255, "situées à droite de la cellule en feu", kStdFont, kPlain,
        kInWindow},
    {"Text6", K::Box, 10080, 8760, 975, 285, "", kStdFont, kPlain, kInWindow},

    // Navigation, with a bracket beside the buttons
    {"cmdNext", K::Button, 12720, 7560, 1695, 495, "Suivant", kStdFont, kDisabled, kInWindow},
    {"cmdMainmenu", K::Button, 12720, 8280, 1695, 495, "Précédent", kStdFont, kPlain, kInWindow},
    {"cmdQuit", K::Button, 12720, 9000, 1695, 495, "Quitter", kStdFont, kPlain, kInWindow},
    {"Line11", K::Line, 12480, 7560, 12480, 9495, "", kStdFont, kPlain, kInWindow},
    {"Line12", K::Line, 12480, 7560, 12600, 7560, "", kStdFont, kPlain, kInWindow},
    {"Line13", K::Line, 12480, 9495, 12600, 9495, "", kStdFont, kPlain, kInWindow},

    // Why a section table could not be listed or read
    {"lblTableMessage", K::Warning, 360, 6600, 7335, 600, "", kStdFont, kWrap, kInWindow},
};

} // namespace

Form2::Form2()
    : Window(kName, 15240, 10005)
{
    setBorder(WindowBorder::FixedDialog);
    setFont(designFont("Arial", 8.25));
    const QFont controlFont = designFont("MS Sans Serif", 8.25);
    buildControls(this, kForm2Controls, controlFont);
    buildFireSituation(this, 8880, 3240, 4800, controlFont);
    buildControls(this, kForm2LowerControls, controlFont);

    auto* title = control<QLabel>(this, "Label1");
    fitToWidth(title, titleFont());
    title->setAutoFillBackground(true);
    title->setBackgroundRole(QPalette::Light);
    control<QLabel>(this, "lblTableMessage")->setAutoFillBackground(true);

    buildFrame(column, kColumnFrame, false);
    buildFrame(beam, kBeamFrame, true);
    Check1 = control<QCheckBox>(this, "Check1");
    Check2 = control<QCheckBox>(this, "Check2");
    Option1 = control<QRadioButton>(this, "Option1");
    Option2 = control<QRadioButton>(this, "Option2");
    cmdNext = control<QPushButton>(this, "cmdNext");
    lblTableMessage = control<QLabel>(this, "lblTableMessage");

    // Handlers. Setting a box's text, ticking a box or choosing a button or
    // a list entry from code runs the same handler at once, as a user's
    // change does; the record and "Suivant" follow either way.
    bindValueBoxes(this, kForm2ValueBoxes, cmdNext, [this] { evaluateNext(); });
    connectFireSituation(this,
        {[this] { wallClick(true); }, [this] { wallClick(false); }, [this] { positionClick(true); },
            [this] { positionClick(false); }});
    onClicks(this,
        {{"cmdNext", &Form2::cmdNext_Click}, {"cmdMainmenu", &Form2::cmdMainmenu_Click},
            {"cmdQuit", &Form2::cmdQuit_Click}});

    setTabOrder(column.type, column.profile);
}

void Form2::buildFrame(SectionFrame& f, const SectionFrameNames& names, bool isBeam)
{
    f.beam = isBeam;
    f.names = &names;
    f.type = control<QComboBox>(this, names.type);
    f.type->addItems(kSectionTypes);
    f.type->setCurrentIndex(-1);
    f.profile = control<QComboBox>(this, names.profile);
    for (QComboBox* list : {f.type, f.profile})
        list->setMaxVisibleItems(20);
    f.profileCaption = control<QLabel>(this, names.profileCaption);
    for (int i = 0; i < 5; ++i) {
        f.values[i] = control<QLabel>(this, names.values[i]);
        f.boxes[i] = control<QLineEdit>(this, names.boxes[i]);
        f.emptyOrder[i] = names.emptyOrder[i];
        // A typing box's text is kept unchanged and unvalidated.
        connect(f.boxes[i], &QLineEdit::textChanged, this,
            [field = names.kept[i]](const QString& text) { module1().*field = text; });
    }
    f.inertiaValue = control<QLabel>(this, names.inertiaValue);
    f.inertiaBox = control<QLineEdit>(this, names.inertiaBox);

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
    // The inputs are what the boxes show: a window made anew shows none, so
    // none is given; one opened for a case ("Back") starts from that case's,
    // and its boxes are set from them below.
    Module1& m = module1();
    takeSolidWebInputs(m, ownCase ? figures : Module1{});
    m.dblInertiaColumn = 0;
    m.dblCLeft = 0;
    m.dblCRight = 0;
    m.intRidgeRiseEntered = 0;
    m.intSpansLeftEntered = 0;
    m.intSpansRightEntered = 0;

    // The language column is searched again in the header of the table.
    const LanguesRead read = readLanguesFor(kForm2Captions);
    if (!read.ok())
        return read.error;
    const Langues& table = read.table;
    const int languageColumn = table.columnOf(m.strLanguage);
    if (languageColumn == 0)
        return message(MessageId::TableWithoutLanguage, m.dblLanguageColumn, {table.fileName, m.strLanguage});
    m.dblLanguageColumn = languageColumn;
    figures.dblLanguageColumn = languageColumn;

    const QString missing = applyCaptions(table, kForm2Captions, languageColumn);
    if (!missing.isEmpty())
        return missing;
    fitToWidth(control<QLabel>(this, "Label1"), titleFont());
    if (ownCase)
        refill(figures);
    return {};
}

// "Back" from the results window: every list, box and choice is set again
// from the case, in this order, each setting running its own handler.
void Form2::refill(const Module1& s)
{
    auto set = [this](const char* box, const QString& text) { control<QLineEdit>(this, box)->setText(text); };
    refillFrame(column, s);
    refillFrame(beam, s);
    set("Text7", formatGeneral(s.dblRoofLoad));
    (s.intWallPerpendicular == 1 ? Check1 : Check2)->setChecked(true);
    (s.intFireMiddle == 1 ? Option1 : Option2)->setChecked(true);
    set("txtLenght", formatGeneral(s.dblSpanLength * 1000));
    set("txtHeight", s.strHeightText);
    set("Text1", formatGeneral(s.dblRidgeRise * 1000));
    set("Text5", formatGeneral(s.intSpansLeft));
    // The count as typed, not the one the calculation capped.
    set("Text4", formatGeneral(s.intSpansFireTyped));
    set("Text6", formatGeneral(s.intSpansRight));
}

// The type first; then a typed section's dimensions and inertia (h, b, tf,
// tw, r, I), or the picked section again from the table.
void Form2::refillFrame(SectionFrame& f, const Module1& s)
{
    const SectionFrameNames& n = *f.names;
    pickEntry(f.type, s.*n.typeText);
    if (s.*n.userInertia != 0) {
        for (int i = 0; i < 5; ++i)
            f.boxes[i]->setText(s.*n.kept[i]);
        f.inertiaBox->setText(formatGeneral(s.*n.userInertia));
    } else {
        pickEntry(f.profile, s.*n.section);
    }
}

// A list set to a text that is none of its entries keeps what it shows and runs nothing.
void Form2::pickEntry(QComboBox* list, const QString& text)
{
    const int index = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        list->setCurrentIndex(index);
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
                        {shownPath(path, m.dblLanguageColumn), name.trimmed()})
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

// The click of Check1 (perpendicular) or Check2 (parallel). Each wall box
// records its own orientation on every click and unticks the other;
// unticking a ticked box runs that box's handler in turn (nested), so
// switching from one ticked box to the other leaves neither ticked and the
// orientation of the box clicked last recorded.
void Form2::wallClick(bool perpendicular)
{
    Module1& m = module1();
    m.intWallPerpendicular = perpendicular ? 1 : 0;
    m.intWallParallel = perpendicular ? 0 : 1;
    (perpendicular ? Check2 : Check1)->setChecked(false);
    evaluateNext();
}

// The click of Option1 (middle) or Option2 (end). The two option buttons form
// one group: choosing one clears the other.
void Form2::positionClick(bool middle)
{
    Module1& m = module1();
    m.intFireMiddle = middle ? 1 : 0;
    m.intFireEnd = middle ? 0 : 1;
    evaluateNext();
}

// "Suivant" only ever gets enabled here.
void Form2::evaluateNext()
{
    if (solidWebNextAllowed(module1()))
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
    openStructureTypeWindow();
}

void Form2::cmdQuit_Click()
{
    endProgram();
}
