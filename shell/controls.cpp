/*
 * Builds a window's widgets from a table of control rows and holds the helpers that windows share.
 * buildControls passes each row to build, which lets create choose the widget class from the row's
 * kind and then applies the row's picture, font, text, alignment and warning style. Lookups by
 * name go through controlNamed, which stops the run on a missing or wrong-kind control, so every
 * later helper can rely on the control existing. Print buttons share one press counter, kept per
 * status label in a dynamic property, and forgetPrintStatus and printFromWindow both read and
 * advance it.
 */
#include "controls.h"

#include "core/captions.h"
#include "core/messages.h"
#include "core/program_state.h"
#include "report/model.h"
#include "report/printer.h"
#include "report/printjob.h"
#include "shell/program.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextDocument>

#include <algorithm>
#include <memory>

namespace {

// A check box or option button whose caption wraps inside its box, as the
// two-line wall captions need. Only the indicator and the caption react to
// the mouse, so overlapping boxes each keep their own clicks.
template <class Button, QStyle::ControlElement Element, QStyle::SubElement Indicator,
    QStyle::SubElement Contents>
class Wrapping : public Button {
public:
    using Button::Button;

protected:
    // Has the style draw the button with an empty caption, so only the indicator and the focus and
    // hover decoration appear, and then draws the caption itself, word-wrapped inside the contents
    // rectangle. The pen takes WindowText from the Disabled group when the button is disabled, so
    // the caption greys with it.
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionButton opt;
        this->initStyleOption(&opt);
        const QString caption = opt.text;
        // Without clearing it, drawControl would also draw the caption on one line, across the
        // wrapped text.
        opt.text.clear();
        p.drawControl(Element, opt);
        p.setPen(this->palette().color(
            this->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        p.drawText(textRect(), int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap), caption);
    }

    // The clickable area is the indicator rectangle joined with the bounding rectangle of the
    // wrapped caption, grown by 2 pixels on each side. A press elsewhere in the widget's rectangle
    // is not taken as a click on this button.
    bool hitButton(const QPoint& pos) const override
    {
        QStyleOptionButton opt;
        this->initStyleOption(&opt);
        const QRect indicator = this->style()->subElementRect(Indicator, &opt, this);
        const QRect text = this->fontMetrics().boundingRect(
            textRect(), int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap), this->text());
        return indicator.united(text).adjusted(-2, -2, 2, 2).contains(pos);
    }

    // The hint is the size the table gave the button, not one worked out from a one-line caption.
    QSize sizeHint() const override { return this->size(); }

private:
    QRect textRect() const
    {
        QStyleOptionButton opt;
        this->initStyleOption(&opt);
        return this->style()->subElementRect(Contents, &opt, this);
    }
};

// A table text keeps the blanks that fill its 60-column field: the label's
// text is that whole field, but only the visible words are drawn, centred,
// underlined and fitted as the words alone.
QString visibleText(const QString& text)
{
    // Only trailing white space is cut and leading blanks stay. "Total" padded to 60 columns gives
    // "Total", and an all-blank text gives an empty string.
    int end = int(text.size());
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

// `design` stepped down half a point at a time, to `smallest` at the least,
// until the text a label holds `fits` in the font.
QFont fittingFont(QFont design, double smallest, const std::function<bool(const QFontMetrics&)>& fits)
{
    // With design 10 pt and smallest 8, the sizes tried are 10, 9.5, 9, 8.5 and 8, and the loop
    // stops at 8 whether or not the text fits. A design already at or below smallest comes back
    // unchanged.
    while (design.pointSizeF() > smallest && !fits(QFontMetrics(design)))
        design.setPointSizeF(design.pointSizeF() - 0.5);
    return design;
}

// A label that aligns its trimmed words rather than the padded field: a centred "Total" padded to
// 60 columns is centred on "Total" itself.
class CaptionLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const QString shown = visibleText(text());
        // Pictures, rich text, selectable text and texts without padding
        // are drawn as any label draws them.
        if (shown.size() == text().size() || !pixmap().isNull()
            || (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard))
            || textFormat() == Qt::RichText
            || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()))) {
            QLabel::paintEvent(event);
            return;
        }
        // Draws the frame, then the trimmed text inside the contents rectangle less the margin.
        // visualAlignment mirrors left and right for right-to-left layouts, and word wrap is added
        // only when the label wraps.
        QPainter painter(this);
        drawFrame(&painter);
        const int m = margin();
        const QRect area = contentsRect().adjusted(m, m, -m, -m);
        int flags = int(QStyle::visualAlignment(layoutDirection(), alignment()));
        if (wordWrap())
            flags |= Qt::TextWordWrap;
        style()->drawItemText(&painter, area, flags, palette(), isEnabled(), shown, foregroundRole());
    }
};

using WrapCheckBox
    = Wrapping<QCheckBox, QStyle::CE_CheckBox, QStyle::SE_CheckBoxIndicator, QStyle::SE_CheckBoxContents>;
using WrapRadioButton = Wrapping<QRadioButton, QStyle::CE_RadioButton, QStyle::SE_RadioButtonIndicator,
    QStyle::SE_RadioButtonContents>;

// A row without a family takes the fallback font whole, so its points, bold, italic and underline
// are then ignored.
QFont fontOf(const DesignFont& f, const QFont& fallback)
{
    if (!f.family)
        return fallback;
    QFont font = designFont(f.family, f.points, f.bold, f.italic);
    font.setUnderline(f.underline);
    return font;
}

// kCentred is checked before kRight, so a row carrying both is centred. Vertical placement is top
// unless kMiddle is set: kCentred | kRight | kMiddle gives AlignVCenter | AlignHCenter.
Qt::Alignment alignmentOf(unsigned flags)
{
    Qt::Alignment a = (flags & kMiddle) ? Qt::AlignVCenter : Qt::AlignTop;
    if (flags & kCentred)
        return a | Qt::AlignHCenter;
    if (flags & kRight)
        return a | Qt::AlignRight;
    return a | Qt::AlignLeft;
}

template <class W> W* place(QWidget* parent, const Control& c)
{
    return make<W>(parent, c.name, c.left, c.top, c.width, c.height);
}

// Picture, Stretched, Fitted and PictureBox all fall to the default branch and become plain
// labels. Label and Warning become CaptionLabel. A Line row passes its four numbers to makeLine as
// the two end points.
QWidget* create(QWidget* parent, const Control& c)
{
    switch (c.kind) {
    case ControlKind::Box:
        return place<QLineEdit>(parent, c);
    case ControlKind::Button:
        return place<CommandButton>(parent, c);
    case ControlKind::Check:
        return place<CheckBox>(parent, c);
    case ControlKind::Option:
        return place<OptionButton>(parent, c);
    case ControlKind::WrapCheck:
        return place<WrapCheckBox>(parent, c);
    case ControlKind::WrapOption:
        return place<WrapRadioButton>(parent, c);
    case ControlKind::List:
        return place<QComboBox>(parent, c);
    case ControlKind::Frame:
        return place<QGroupBox>(parent, c);
    case ControlKind::Line:
        return makeLine(parent, c.name, c.left, c.top, c.width, c.height);
    case ControlKind::Label:
    case ControlKind::Warning:
        return place<CaptionLabel>(parent, c);
    default:
        return place<QLabel>(parent, c); // pictures
    }
}

// Lines and picture kinds return before any font or text is set, since their text is a file name
// or nothing. A PictureBox stays empty here.
QWidget* build(QWidget* parent, const Control& c, const QFont& defaultFont)
{
    QWidget* w = create(parent, c);
    const QString text = c.text ? QString::fromUtf8(c.text) : QString();
    switch (c.kind) {
    case ControlKind::Line:
        return w;
    case ControlKind::Picture:
    case ControlKind::Stretched:
    case ControlKind::PictureBox: {
        auto* picture = static_cast<QLabel*>(w);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (c.kind != ControlKind::PictureBox)
            setPicture(picture, text, c.kind == ControlKind::Stretched);
        return w;
    }
    case ControlKind::Fitted: {
        auto* picture = static_cast<QLabel*>(w);
        picture->setAlignment(Qt::AlignCenter);
        setPicture(picture, text, false);
        // The label already has its table size from create, so the loaded picture is scaled down
        // or up to that box with its proportions kept.
        const QPixmap natural = picture->pixmap();
        if (!natural.isNull())
            picture->setPixmap(
                natural.scaled(picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        return w;
    }
    default:
        break;
    }
    // Buttons keep their own design font unless the row gives one.
    w->setFont(c.kind == ControlKind::Button && !c.font.family ? designFont("MS Sans Serif", 8.25)
                                                               : fontOf(c.font, defaultFont));
    setControlText(w, text);
    if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setAlignment(alignmentOf(c.flags));
        label->setWordWrap(c.flags & kWrap);
        // Every Warning label starts hidden whatever its flags say, and its colour comes from
        // setWarningStyle.
        if (c.kind == ControlKind::Warning) {
            setWarningStyle(label);
            label->hide();
        }
    }
    // A check box or option button a line of its font high at least, so its
    // caption is drawn whole; its place stays where the design has it.
    if (c.kind == ControlKind::Check || c.kind == ControlKind::Option)
        w->resize(w->width(), std::max(w->height(), w->fontMetrics().height() + 2));
    return w;
}

} // namespace

// A row's frame is looked up through control(), so a frame must come earlier in the table than the
// rows inside it, or the run stops. The hidden and disabled flags are applied after the control is
// fully built.
void buildControls(QWidget* window, ControlTable table, const QFont& defaultFont)
{
    for (const Control& c : table) {
        QWidget* parent = c.in ? control(window, c.in) : window;
        QWidget* w = build(parent, c, defaultFont);
        if (c.flags & kHidden)
            w->hide();
        if (c.flags & kDisabled)
            w->setEnabled(false);
    }
}

// With left = 600, the lines run from x1 = 480 to x2 = 6120. Check1 reaches wallTop + 1095, inside
// the line at wallTop + 1140, and Option2 reaches positionTop + 735, inside the line at
// positionTop + 780. Check2 spans wallTop to wallTop + 615 and Check1 starts at wallTop + 360, so
// the two overlap by 255 twips and Check1, built later, lies in front.
void buildFireSituation(QWidget* window, int left, int wallTop, int positionTop, const QFont& font)
{
    using K = ControlKind;
    // Each box of lines stands 120 twips left of its controls and 60 above.
    const int x1 = left - 120, x2 = left + 5520;
    const int wall1 = wallTop - 60, wall2 = wallTop + 1140;
    const int position1 = positionTop - 60, position2 = positionTop + 780;
    buildControls(window,
        {
            {"Check2", K::WrapCheck, left, wallTop, 5415, 615,
                "Mur coupe feu parallèle au portique de la charpente métallique", kStdFont, kPlain,
                kInWindow},
            {"Check1", K::WrapCheck, left, wallTop + 360, 5415, 735,
                "Mur coupe feu perpendiculaire au portique de la charpente métallique", kStdFont, kPlain,
                kInWindow},
            {"Option1", K::WrapOption, left, positionTop, 4935, 375,
                "Incendie dans un compartiment situé au mileu de l'entrepôt", kStdFont, kPlain, kInWindow},
            {"Option2", K::WrapOption, left, positionTop + 360, 5175, 375,
                "Incendie dans un compartiment à l'extrémité de l'entrepôt", kStdFont, kPlain, kInWindow},
            {"Line1", K::Line, x1, wall1, x2, wall1, "", kStdFont, kPlain, kInWindow},
            {"Line2", K::Line, x1, wall2, x2, wall2, "", kStdFont, kPlain, kInWindow},
            {"Line3", K::Line, x1, wall1, x1, wall2, "", kStdFont, kPlain, kInWindow},
            {"Line4", K::Line, x2, wall1, x2, wall2, "", kStdFont, kPlain, kInWindow},
            {"Line5", K::Line, x1, position1, x2, position1, "", kStdFont, kPlain, kInWindow},
            {"Line6", K::Line, x1, position2, x2, position2, "", kStdFont, kPlain, kInWindow},
            {"Line7", K::Line, x1, position1, x1, position2, "", kStdFont, kPlain, kInWindow},
            {"Line8", K::Line, x2, position1, x2, position2, "", kStdFont, kPlain, kInWindow},
        },
        font);
}

// Each handler is copied into its lambda, and window is the context object, so the connections end
// when the window is destroyed. A check's toggled value is ignored. The block must already be
// built, since control() stops the run otherwise.
void connectFireSituation(QWidget* window, const FireSituationHandlers& h)
{
    const std::pair<const char*, std::function<void()>> checks[]
        = {{"Check1", h.check1}, {"Check2", h.check2}};
    for (const auto& [name, handler] : checks)
        QObject::connect(
            control<QCheckBox>(window, name), &QCheckBox::toggled, window, [handler] { handler(); });
    const std::pair<const char*, std::function<void()>> options[]
        = {{"Option1", h.option1}, {"Option2", h.option2}};
    for (const auto& [name, handler] : options)
        QObject::connect(
            control<QRadioButton>(window, name), &QRadioButton::toggled, window, [handler](bool on) {
                if (on)
                    handler();
            });
}

QString indexedName(const char* base, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(index);
}

// findChild searches all descendants, not only direct children. The kind is compared by class name
// through inherits, so a subclass passes. A null window is fatal as well.
QWidget* controlNamed(const QWidget* window, const QString& name, const char* kind)
{
    QWidget* w = window ? window->findChild<QWidget*>(name) : nullptr;
    if (!w || !w->inherits(kind))
        qFatal("%s has no %s named %s", window ? qPrintable(window->objectName()) : "(no window)", kind,
            qPrintable(name));
    return w;
}

// Names are handled in order, so the controls before a missing name have already been changed when
// the run stops.
void setControlsShown(const QWidget* window, std::initializer_list<const char*> names, bool shown)
{
    for (const char* name : names)
        control(window, name)->setVisible(shown);
}

// An open window's live control text wins over the caption table. A name absent from the
// closed-window texts gives an empty string through value().
QString windowText(const CaptionTable& captions, const char* name, double column, QString* error)
{
    if (QWidget* open = openWindowNamed(QString::fromLatin1(captions.window)))
        return controlText(control(open, name));
    return closedWindowTexts(captions, column, error).value(QString::fromLatin1(name));
}

// Starts from the parent's palette, so calling with warning false takes the label back to its
// parent's colours instead of keeping the warning colour.
void setWarningStyle(QLabel* label, bool warning)
{
    QPalette p = label->parentWidget() ? label->parentWidget()->palette() : label->palette();
    if (warning)
        p.setColor(QPalette::WindowText, kWarningColour);
    label->setPalette(p);
}

void showFittedText(QLabel* label, const QString& text)
{
    label->setText(text);
    // Each text starts again from the label's own font.
    const char* kDesign = "qvrDesignFont";
    // The first call stores the label's font in a dynamic property, so each later call starts from
    // that font and not from one already shrunk.
    if (!label->property(kDesign).isValid())
        label->setProperty(kDesign, label->font());
    const QFont design = label->property(kDesign).value<QFont>();
    const QSize box = label->contentsRect().size();
    const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QFont fitted = fittingFont(design, 6.5, [&](const QFontMetrics& m) {
        // The 100000-pixel height leaves room for wrapped lines to grow downward, so the bounding
        // rectangle reports the height the text really needs.
        const QRect need = m.boundingRect(QRect(QPoint(0, 0), QSize(box.width(), 100000)), flags, text);
        return need.width() <= box.width() && need.height() <= box.height();
    });
    label->setFont(fitted);
    // A smaller font is harder to read: the tool tip has the text too.
    label->setToolTip(fitted.pointSizeF() < design.pointSizeF() ? text : QString());
}

void showPrintOutcome(QLabel* label, const PrintOutcome& outcome, double languageColumn)
{
    // The colour is set before the text so the label never shows the new text in the old colour.
    setWarningStyle(label, !outcome.ok);
    showFittedText(label, printOutcomeMessage(outcome, languageColumn));
}

namespace {
// The presses of every print button so far; a status label keeps the number
// of the press it follows.
quint64 presses = 0;
const char* const kNewest = "qvrNewestPress";
} // namespace

void forgetPrintStatus(QLabel* status)
{
    // The stored number matches no running job, so later successes of earlier presses no longer
    // show, while their failures still do, by the test in printFromWindow.
    status->setProperty(kNewest, ++presses);
    status->clear();
}

void printFromWindow(QLabel* status, const QString& baseName, double languageColumn,
    const std::function<QString(ReportDocument*)>& build)
{
    ReportDocument doc;
    const QString error = build(&doc);
    if (!error.isEmpty()) {
        stopProgram(error);
        return;
    }
    // The print service answers later: the window goes on meanwhile, and
    // the label follows the newest press (an older one that fails still
    // says so). The job outlives the window: once the window is gone, news
    // that needs the user comes in a small message window of its own.
    const quint64 press = ++presses;
    // The label's press number is set before the job exists, so even the job's first change is
    // compared against it.
    status->setProperty(kNewest, press);
    auto* job = new PrintJob(doc, baseName, languageColumn);
    const QPointer<QLabel> label(status);
    // The pointer is shared by every call of the lambda, so one message box is reused for this
    // job's later news. The box deletes itself on close, the QPointer then becomes null, and the
    // next news builds a new box.
    auto news = std::make_shared<QPointer<QMessageBox>>();
    QObject::connect(
        job, &PrintJob::changed, job, [label, press, news, languageColumn](const PrintOutcome& outcome) {
            // After presses 3 and 4 the label holds 4. If job 3 later succeeds, nothing is shown;
            // if it fails, the failure is shown.
            if (label && (!outcome.ok || label->property(kNewest).toULongLong() == press))
                showPrintOutcome(label, outcome, languageColumn);
            const bool windowGone = !label || !label->window()->isVisible();
            // No message window appears while the window is still visible, while the printouts are
            // ending, or for a success whose outcome has no `instead`.
            if (!windowGone || printoutsEnding() || (outcome.ok && !outcome.instead))
                return;
            const QString text = printOutcomeMessage(outcome, languageColumn);
            if (!*news) {
                auto* box = new QMessageBox(outcome.ok ? QMessageBox::Information : QMessageBox::Warning,
                    QStringLiteral("QVR"), text, QMessageBox::Ok);
                box->setObjectName(QStringLiteral("PrintNews"));
                box->setAttribute(Qt::WA_DeleteOnClose);
                box->setWindowModality(Qt::NonModal);
                *news = box;
            }
            (*news)->setText(text);
            (*news)->show();
        });
    // The label shows the job's state before start, so it has text before any answer comes.
    showPrintOutcome(status, job->outcome(), languageColumn);
    job->start();
}

void fitToWidth(QLabel* label, const QFont& design)
{
    // The fitting leaves 4 pixels of the label's width free and stops at 8 pt.
    const QString text = visibleText(label->text()); // as drawn: the padding blanks are not
    label->setFont(fittingFont(
        design, 8, [&](const QFontMetrics& m) { return m.horizontalAdvance(text) <= label->width() - 4; }));
}
