#pragma once
// Controls declared by table, and the small helpers every window shares.
//
// A window lists its controls as its design has them, one row a control
// with every column written out (name, kind, left, top, width, height in
// twips, design text, font, flags, frame):
//     using K = ControlKind;
//     const DesignFont kTitle = {"Arial Black", 18, true, true};
//     const ControlTable kControls = {
//         {"Label1", K::Label, 4680, 360, 6495, 615, "Résultats", kTitle, kCentred | kWrap, kInWindow},
//         {"Text1", K::Box, 1560, 2880, 1335, 375, "", kStdFont, kPlain, kInWindow},
//         {"Line2", K::Line, 240, 1920, 3120, 1920, "", kStdFont, kPlain, kInWindow},
//         {"Image1", K::Picture, 720, 8040, 13995, 1815, "common/banner.png", kStdFont, kHidden, kInWindow},
//         {"txtProfile(0)", K::Box, 2280, 1080, 735, 300, "", kStdFont, kPlain, "fraProfile"},
//     };
//     buildControls(this, kControls, designFont("MS Sans Serif", 8.25));
// and finds them again by name:  control<QLineEdit>(this, "Text1"),
// control<QLabel>(this, indexedName("Label5", i)).  A name that is not there
// (or a control of another kind) stops the run with the window's and the
// control's name: it is a fault of the program, which the tests catch.

#include "shell/window.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

class QLabel;
class ReportDocument;
struct CaptionTable;
struct PrintOutcome;

enum class ControlKind {
    Label, // its text keeps a table text's padding blanks; only the words are drawn
    Warning, // a label in the warning style, hidden until a limit is passed
    Box, // single-line text box
    Button, // command button (MS Sans Serif 8.25 pt unless a font is given)
    Check, // check box, a line of its font high at least
    Option, // option button, the same
    WrapCheck, // check box whose caption wraps inside its box; only mark and caption take clicks
    WrapOption, // option button, the same
    List, // drop-down list
    Frame, // captioned frame that holds other controls
    Picture, // picture file at natural size (text: the file)
    Stretched, // picture file stretched to its box
    Fitted, // picture file scaled to fit its box with its proportions kept, centred
    PictureBox, // empty picture box, filled when its case shows it
    Line, // level or upright line: left, top, width, height hold x1, y1, x2, y2
};

// A design font; an empty family takes the table's default font.
struct DesignFont {
    const char* family = nullptr;
    double points = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The table's default font.
inline constexpr DesignFont kStdFont = {};

// Row flags.
enum ControlFlag : unsigned {
    kPlain = 0,
    kHidden = 1u << 0, // hidden when the window opens
    kDisabled = 1u << 1, // disabled when the window opens
    kCentred = 1u << 2, // text centred (labels)
    kRight = 1u << 3, // text right-aligned (labels)
    kMiddle = 1u << 4, // text centred upright (labels)
    kWrap = 1u << 5, // text wraps inside the box (labels)
};

struct Control {
    const char* name;
    ControlKind kind;
    int left, top, width, height; // twips, inside the window or the frame `in`
    const char* text = nullptr; // design text (UTF-8); the file of a picture
    DesignFont font = {};
    unsigned flags = 0;
    const char* in = nullptr; // the frame it stands in, built by an earlier row
};
// A control that stands in the window itself.
inline constexpr const char* kInWindow = nullptr;

using ControlTable = std::initializer_list<Control>;

// Makes every control of the table, in order (a later control lies in front
// of an earlier one at the same place).
void buildControls(QWidget* window, ControlTable table, const QFont& defaultFont);

// The name of element `index` of a control array: "Label5(0)".
QString indexedName(const char* base, int index);

// The control of `window` with this objectName, of kind T; stops the run
// when there is none.
QWidget* controlNamed(const QWidget* window, const QString& name, const char* kind);
template <class T = QWidget> T* control(const QWidget* window, const QString& name)
{
    return static_cast<T*>(controlNamed(window, name, T::staticMetaObject.className()));
}
template <class T = QWidget> T* control(const QWidget* window, const char* name)
{
    return control<T>(window, QString::fromLatin1(name));
}

// The fire-situation block of the two multi-span input windows: the wall
// boxes `Check2` (parallel) and `Check1` (perpendicular) in a box of lines,
// and below them the position buttons `Option1` (middle) and `Option2` (end)
// in another (`Line1` to `Line8`), with their design texts. `left` and the
// two tops place the first box and the first button, in twips.
void buildFireSituation(QWidget* window, int left, int wallTop, int positionTop, const QFont& font);
// Connects the block's click handlers. A wall box's handler runs whenever its
// tick changes, by a click or from code; a position button's when it becomes
// chosen (un-choosing one runs nothing).
struct FireSituationHandlers {
    std::function<void()> check1, check2, option1, option2;
};
void connectFireSituation(QWidget* window, const FireSituationHandlers& handlers);

// Connects the click of each named button to its handler in the window:
//     onClicks(this, {{"Command1", &Form3::Command1_Click}, {"Command2", &Form3::Command2_Click}});
template <class W>
void onClicks(W* window, std::initializer_list<std::pair<const char*, void (W::*)()>> handlers)
{
    for (const auto& [name, handler] : handlers)
        QObject::connect(control<QAbstractButton>(window, name), &QAbstractButton::clicked, window, handler);
}

// Shows or hides the named controls of `window`.
void setControlsShown(const QWidget* window, std::initializer_list<const char*> names, bool shown);
inline void showControls(const QWidget* window, std::initializer_list<const char*> names)
{
    setControlsShown(window, names, true);
}
inline void hideControls(const QWidget* window, std::initializer_list<const char*> names)
{
    setControlsShown(window, names, false);
}

// The text that another window shows in one of its captioned controls: taken
// from that window when it is open, otherwise the text it would show if it
// were opened now, read from its caption table without creating it. `error`
// is set (and the text empty) when the translation table cannot serve.
//     const QString type = windowText(kForm10Captions, "Check3", column, &error);
QString windowText(const CaptionTable& captions, const char* control, double column, QString* error);

// Warnings and failures in a window: one colour for all.
inline const QColor kWarningColour(176, 0, 0);
void setWarningStyle(QLabel* label, bool warning = true);

// Where a printout went, or why it failed, in the window's status label (its
// tooltip too) in the language of `languageColumn`; a text too long for the
// label takes a smaller font.
void showPrintOutcome(QLabel* label, const PrintOutcome& outcome, double languageColumn);

// A report window's print button: builds the document as it stands now and
// hands it to the printer (or writes a new PDF named after `baseName`); the
// press returns at once, and `status` shows what the print service answers
// as it comes (see report/printjob.h); once the window is gone, news that
// needs the user comes in a small message window (`PrintNews`), never while
// the program ends. The news, and what the printout itself says, are in the
// window's language, `languageColumn`, whatever language was chosen since.
// A translation table that cannot serve the printout stops the program.
//     printFromWindow(lblPrintStatus, QStringLiteral("QVR-report"), column,
//                     [this](ReportDocument* doc) { return buildReport(doc); });
// The inputs `status` spoke of are gone (a box was changed): the label is
// emptied and follows no press any more; a failure of one of them still says
// so, since that report may not have reached paper.
void forgetPrintStatus(QLabel* status);

void printFromWindow(QLabel* status, const QString& baseName, double languageColumn,
    const std::function<QString(ReportDocument*)>& build);

// Shows `text` in a label. A long text (a deep folder, a long reason) takes a
// smaller font, down to 6.5 pt, rather than being cut off at the label's
// edge, and is then the label's tool tip too; a short one gets the label's
// own font back.
void showFittedText(QLabel* label, const QString& text);

// Steps the font of a label down from `design` until its visible words fit
// its width (a wide substitute for a missing design font must not cut a
// title off); the blanks that pad a table text take no room.
void fitToWidth(QLabel* label, const QFont& design);
