#pragma once
// Base of every window of the program and the registry that keeps each
// window at most once.

#include "core/program_state.h"

#include <QCheckBox>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QString>
#include <QWidget>

class QFont;
class QFrame;
class QLabel;
class QPushButton;
class Langues;
struct Caption;
struct CaptionTable;
struct LanguesRead;

// Twips to pixels (15 twips = 1 pixel).
constexpr int tw(int twips)
{
    return (twips >= 0 ? twips + 7 : twips - 7) / 15;
}
inline QRect twRect(int left, int top, int width, int height)
{
    return QRect(tw(left), tw(top), tw(width), tw(height));
}

// The border styles of the design. A window starts fixed single; fixed
// dialog keeps it out of the taskbar where the desktop allows; sizable gives
// it a resizable border with minimize and maximize buttons, starting at its
// designed size.
enum class WindowBorder { FixedSingle, FixedDialog, Sizable };

// A fixed-size top-level window without minimize and maximize buttons.
class Window : public QWidget {
    Q_OBJECT
public:
    Window(const char* name, int widthTwips, int heightTwips);
    ~Window() override;

    // The opening steps. Returns an error message when a file the window
    // needs is missing or unfit; the window is then discarded unshown.
    virtual QString load() { return {}; }

    // Sets each listed control's text (the window's own name sets the title).
    // Returns an error naming the window and the control when a listed
    // control is not there; load() returns it and the program stops.
    QString applyCaptions(const Langues& table, const CaptionTable& captions, double column);
    QString applyCaptions(const Langues& table, std::initializer_list<Caption> captions, double column);
    // Reads the translation table for this window's caption table and applies
    // it. The table read is returned for the lines the window reads besides;
    // its error is set when the file cannot serve the window or a control is missing:
    //     const LanguesRead read = loadCaptions(kForm3Captions, column);
    //     if (!read.ok()) return read.error;
    LanguesRead loadCaptions(const CaptionTable& captions, double column);

    // Closing without running a handler of ours, as "Quitter" and a fatal stop do.
    void closeQuietly();

    // Changes the border style; call it from the constructor.
    void setBorder(WindowBorder border);

    // A window that shows the figures of one calculation (a results or a
    // report window) sets this: shown again, it is made anew from the record
    // as it stands, so it never shows an earlier case's figures.
    static constexpr bool kFreshWhenShownAgain = false;

    // The case the window is opened for, before its opening steps run:
    // `own` for a case handed over by another window (openWindowFor), else
    // the record as it stands. Only openWindow and openWindowFor call it.
    void takeCase(const Module1& theCase, bool own);

    // The language the window shows, that of its case: its messages and
    // tips stay in it whatever language is chosen while it is open.
    double languageColumn() const { return figures.dblLanguageColumn; }

protected:
    void closeEvent(QCloseEvent* event) override;

    // The case this window shows: its inputs and, in a results or report
    // window, its figures. A window given a case of its own (`ownCase`)
    // works on it alone and leaves the record to the case being typed.
    Module1 figures;
    bool ownCase = false;
};

// Check boxes and option buttons answer a click anywhere in their box, not
// only on the mark and the text.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A command button. Captions from the translation table carry the blanks that
// fill their 60-column field; the button keeps them in its text but centres
// only the visible words.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A child control with objectName `name` at a place given in twips.
template <class W> W* make(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* w = new W(parent);
    w->setObjectName(QLatin1String(name));
    w->setGeometry(twRect(left, top, width, height));
    return w;
}

// Sets or reads a control's text, whatever kind of control it is.
void setControlText(QWidget* control, const QString& text);
QString controlText(const QWidget* control);

// The open instance of a window class, if any (open but hidden counts).
QWidget* openWindowNamed(const QString& name);
void registerWindow(QWidget* window);
void unregisterWindow(QWidget* window);
// Every window that is open now, shown or hidden.
QList<QWidget*> openWindows();

// What the registry asks of the program, which installs it as it starts:
// word that a window has left the registry, and the fatal stop for a window
// that could not open. Without them the registry only keeps its list.
struct RegistryHooks {
    void (*windowClosed)() = nullptr;
    void (*stop)(const QString& message) = nullptr;
};
void setRegistryHooks(const RegistryHooks& hooks);
// A window could not open: the program stops, showing `error`.
void stopOnOpeningError(const QString& error);

template <class W> W* findWindow()
{
    return qobject_cast<W*>(openWindowNamed(QString::fromLatin1(W::kName)));
}

namespace detail {
// Opens W on the record (`theCase` null) or for a case of its own; see
// openWindow and openWindowFor.
template <class W> W* openWindowOn(const Module1* theCase, bool show)
{
    auto* existing = findWindow<W>();
    if (existing && !theCase && !(show && W::kFreshWhenShownAgain)) {
        if (show) {
            existing->show();
            existing->raise();
            existing->activateWindow();
        }
        return existing;
    }
    auto* w = new W;
    w->takeCase(theCase ? *theCase : module1(), theCase != nullptr);
    registerWindow(w); // in the place of `existing`, which stays until w is ready
    const QString error = w->load();
    if (!error.isEmpty()) {
        unregisterWindow(w);
        delete w;
        if (existing)
            registerWindow(existing);
        stopOnOpeningError(error);
        return nullptr;
    }
    if (existing) {
        w->move(existing->pos());
        existing->closeQuietly();
    }
    // Shown in front, it takes the keyboard as an open window raised does.
    if (show) {
        w->show();
        w->activateWindow();
    }
    return w;
}
} // namespace detail

// Shows the window of class W: raises it when it is already open, otherwise
// creates it, runs its opening steps on the record and shows it. A window of
// figures (W::kFreshWhenShownAgain) already open is instead made anew in its
// place, and the old one goes. With `show` false a window already open is
// returned as it is, and a new one stays hidden. Returns nullptr when the
// opening failed (the program is then stopping).
template <class W> W* openWindow(bool show = true)
{
    return detail::openWindowOn<W>(nullptr, show);
}

// Opens W for `theCase`, the case of the window that asks: the results
// window's "Report" and "Back", the report window's "Précédent". W is always
// made anew (an open W goes, whatever was typed or shown in it) and works on
// that case alone: a results or report window shows its figures, computed
// from its inputs, and an input window shows its inputs in its boxes. So a
// case typed meanwhile in another window neither shows here nor is touched.
// The language is the one in use now. With `show` false W stays hidden for
// the caller to show in the order its window needs:
//     if (openWindowFor<Form2>(figures, false)) { close(); openWindow<Form2>(); }
template <class W> W* openWindowFor(const Module1& theCase, bool show = true)
{
    return detail::openWindowOn<W>(&theCase, show);
}

// A font as designed; families missing here fall back to installed ones.
QFont designFont(const char* family, double points, bool bold = false, bool italic = false);

// A picture box showing a picture file of the program, natural size or stretched to the box.
QLabel* makePicture(QWidget* parent, const char* name, int left, int top, int width, int height,
    const QString& file, bool stretched);
// A level or upright line between two points given in twips.
QFrame* makeLine(QWidget* parent, const char* name, int x1, int y1, int x2, int y2);

// The note a picture box shows instead of a picture file that cannot be read.
QString missingPictureNote(const QString& relativePath);

// Reads a picture file of the program, sized to `box` when it is valid (a
// stretched picture) or at its natural size; safe on any thread.
QImage readPicture(const QString& relativePath, QSize box);
// Shows a picture read by readPicture in a picture box; an unreadable file
// leaves a visible note in the box instead of a silent blank.
void showPicture(QLabel* label, const QImage& image, const QString& relativePath);

// Loads a picture file of the program into a label; a missing file leaves a
// visible note in the label instead of a silent blank.
void setPicture(QLabel* label, const QString& relativePath, bool stretched);
