/*
 * Provides the base of every window: a fixed size given in twips, captions filled from a
 * translation table, and a border style. It also keeps one registry for the whole program, keyed
 * by object name and holding guarded pointers, which calls installed hooks when a window leaves
 * it. A window is removed from the registry by its destructor, by an accepted close, or by
 * closeQuietly. Helpers set and read the text of any kind of control, map designed fonts to
 * installed families, and load pictures, showing a note in the label when a file cannot be read.
 */
#include "window.h"

#include "core/captions.h"
#include "core/messages.h"
#include "core/program_state.h"
#include "core/translations.h"
#include "core/paths.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QFrame>
#include <QFontDatabase>

#include <algorithm>
#include <cstdlib>

namespace {
// The registry is a function-local static built on first use. A QPointer goes null when its widget
// is destroyed, so a dead entry can stay until a lookup or an unregister erases it.
QHash<QString, QPointer<QWidget>>& registry()
{
    static QHash<QString, QPointer<QWidget>> windows;
    return windows;
}

RegistryHooks& registryHooks()
{
    static RegistryHooks hooks;
    return hooks;
}
} // namespace

Window::Window(const char* name, int widthTwips, int heightTwips)
{
    setObjectName(QLatin1String(name));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::MSWindowsFixedSizeDialogHint);
    // tw rounds to the nearest pixel, so a width of 15240 twips gives (15240 + 7) / 15 = 1016
    // pixels.
    setFixedSize(tw(widthTwips), tw(heightTwips));
    setWindowTitle(QStringLiteral("QVR"));
}

Window::~Window()
{
    // Running again after closeQuietly or an accepted close does nothing, because unregisterWindow
    // erases only an entry that is dead or holds this very window.
    unregisterWindow(this);
}

namespace {
QString applyList(
    Window* window, const Langues& table, std::initializer_list<Caption> captions, double column, int shift)
{
    // The first caption whose control is missing ends the loop with an error. Captions before it
    // stay applied.
    for (const Caption& c : captions) {
        const QString text = captionText(table, c, column, shift);
        const QString name = QString::fromLatin1(c.control);
        // A caption named after the window itself sets the title instead of being looked up as a
        // child.
        if (name == window->objectName()) {
            window->setWindowTitle(text);
            continue;
        }
        // findChild searches all descendants by objectName, not only direct children.
        auto* control = window->findChild<QWidget*>(name);
        if (!control)
            return QStringLiteral("The window %1 has no control %2 for line %3 of the translation table.")
                .arg(window->objectName(), name)
                .arg(c.line + shift);
        setControlText(control, text);
    }
    return {};
}
} // namespace

QString Window::applyCaptions(const Langues& table, const CaptionTable& captions, double column)
{
    // The table's line shift is added to each line number, so an error reports the shifted line.
    // The other overload uses no shift.
    return applyList(this, table, captions.captions, column, lineShift(table, captions));
}

QString Window::applyCaptions(const Langues& table, std::initializer_list<Caption> captions, double column)
{
    return applyList(this, table, captions, column, 0);
}

LanguesRead Window::loadCaptions(const CaptionTable& captions, double column)
{
    LanguesRead read = readLanguesFor(captions);
    // Captions are applied only to a good read. A failed read returns its own error unchanged, and
    // a caption error replaces the empty error of a good read.
    if (read.ok())
        read.error = applyCaptions(read.table, captions, column);
    return read;
}

void Window::takeCase(const Module1& theCase, bool own)
{
    // For the record, `own` is false and the language fields stay as copied. Only a handed-over
    // case has them replaced.
    figures = theCase;
    ownCase = own;
    if (!own)
        return;
    // A case handed over shows in the language in use now, texts of the
    // introduction included: one language per window and per page.
    const Module1& now = module1();
    figures.strLanguage = now.strLanguage;
    figures.dblLanguageColumn = now.dblLanguageColumn;
    figures.strScopeNote1 = now.strScopeNote1;
    figures.strScopeNote2 = now.strScopeNote2;
    figures.strScopeNote3 = now.strScopeNote3;
}

void Window::closeQuietly()
{
    // Unregistering first frees the name at once, before the deferred deletion. Hiding sends no
    // close event, so no closeEvent handler runs.
    unregisterWindow(this);
    hide();
    deleteLater();
}

void Window::setBorder(WindowBorder border)
{
    // FixedSingle keeps the constructor's flags. FixedDialog adds Qt::Dialog to them.
    switch (border) {
    case WindowBorder::FixedSingle:
        break;
    case WindowBorder::FixedDialog:
        setWindowFlag(Qt::Dialog);
        break;
    case WindowBorder::Sizable: {
        // Lifting the minimum and maximum undoes setFixedSize, and the new flags drop the
        // fixed-size hint. The saved size is then restored so the window starts at its designed
        // size.
        const QSize designed = size();
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
        resize(designed);
        break;
    }
    }
}

void Window::closeEvent(QCloseEvent* event)
{
    // Only a close that stays accepted removes the window from the registry. An ignored close
    // keeps it listed.
    QWidget::closeEvent(event);
    if (event->isAccepted())
        unregisterWindow(this);
}

void setControlText(QWidget* control, const QString& text)
{
    // Any control that is not one of these four kinds is left unchanged.
    if (auto* label = qobject_cast<QLabel*>(control)) {
        // Table texts are shown as written, never read as markup.
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* box = qobject_cast<QLineEdit*>(control))
        box->setText(text);
    else if (auto* frame = qobject_cast<QGroupBox*>(control))
        frame->setTitle(text);
}

QString controlText(const QWidget* control)
{
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* box = qobject_cast<const QLineEdit*>(control))
        return box->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->title();
    return {};
}

QWidget* openWindowNamed(const QString& name)
{
    auto it = registry().find(name);
    if (it == registry().end())
        return nullptr;
    // A dead entry is erased here, so the caller sees no window.
    if (it.value().isNull()) {
        registry().erase(it);
        return nullptr;
    }
    return it.value().data();
}

void registerWindow(QWidget* window)
{
    // insert replaces an entry of the same name. This is how a new window takes the place of an
    // open one.
    registry().insert(window->objectName(), window);
}

void unregisterWindow(QWidget* window)
{
    auto it = registry().find(window->objectName());
    // The check keeps a window that was replaced under its name from erasing its successor's
    // entry. The windowClosed hook runs only when an entry was actually erased.
    if (it != registry().end() && (it.value().isNull() || it.value().data() == window)) {
        registry().erase(it);
        if (registryHooks().windowClosed)
            registryHooks().windowClosed();
    }
}

void setRegistryHooks(const RegistryHooks& hooks)
{
    registryHooks() = hooks;
}

void stopOnOpeningError(const QString& error)
{
    // Without an installed stop hook, nothing happens.
    if (registryHooks().stop)
        registryHooks().stop(error);
}

QList<QWidget*> openWindows()
{
    QList<QWidget*> out;
    // The order follows the hash, not the order of opening. Dead entries are skipped but not
    // erased.
    for (auto it = registry().begin(); it != registry().end(); ++it)
        if (!it.value().isNull())
            out.append(it.value().data());
    return out;
}

QString missingPictureNote(const QString& relativePath)
{
    // The note uses the record's current language column, not the window's own.
    return message(MessageId::MissingPicture, module1().dblLanguageColumn, {relativePath});
}

void setPicture(QLabel* label, const QString& relativePath, bool stretched)
{
    const QPixmap pixmap(picturePath(relativePath));
    label->setScaledContents(stretched);
    // A null pixmap means the file could not be read. The label then shows the note as text.
    if (pixmap.isNull()) {
        label->setText(missingPictureNote(relativePath));
        return;
    }
    label->setPixmap(pixmap);
}

namespace {
// The designed faces are Windows fonts. Naming an installed face straight away
// keeps the captions near their designed widths and spares the font database a
// fallback search for every control.
QString installedFamily(const QString& designed)
{
    // The first result for each designed name is kept for the rest of the run.
    static QHash<QString, QString> resolved;
    auto it = resolved.constFind(designed);
    if (it != resolved.constEnd())
        return it.value();
    // For example, "Times New Roman" tries itself, then Liberation Serif, then DejaVu Serif. Arial
    // Black prefers DejaVu Sans over Liberation Sans.
    const bool serif
        = designed.contains(QLatin1String("Bodoni")) || designed.contains(QLatin1String("Times"));
    const QStringList candidates = serif
        ? QStringList{designed, QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")}
        : designed == QLatin1String("Arial Black")
        ? QStringList{designed, QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}
        : QStringList{designed, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    // One look at the installed list; asking for each missing face by name
    // would send the font database through its alias search every time.
    static const QStringList installed = QFontDatabase::families();
    // When no candidate is installed, the designed name is kept and Qt's own matching picks the
    // face.
    QString family = designed;
    for (const QString& candidate : candidates)
        if (installed.contains(candidate)) {
            family = candidate;
            break;
        }
    resolved.insert(designed, family);
    return family;
}
} // namespace

QFont designFont(const char* family, double points, bool bold, bool italic)
{
    QFont f(installedFamily(QString::fromLatin1(family)));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QLabel* makePicture(QWidget* parent, const char* name, int left, int top, int width, int height,
    const QString& file, bool stretched)
{
    auto* label = make<QLabel>(parent, name, left, top, width, height);
    // Top-left alignment keeps a picture at natural size in the box's corner.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setPicture(label, file, stretched);
    return label;
}

void CommandButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Only the painted copy is trimmed. text(), and so controlText, still returns the padded
    // caption.
    option.text = text().trimmed();
    painter.drawControl(QStyle::CE_PushButton, option);
}

QFrame* makeLine(QWidget* parent, const char* name, int x1, int y1, int x2, int y2)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    f->setFrameShape(QFrame::NoFrame);
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, Qt::black);
    f->setPalette(p);
    // For example, from (240, 4440) to (15000, 4440) gives left 16, top 296, width 984 and height
    // 1 pixel. Any pair with differing y values is drawn as a 1-pixel upright line.
    const int left = tw(std::min(x1, x2));
    const int top = tw(std::min(y1, y2));
    // The minimum of 1 keeps a zero-length line visible.
    const int width = std::max(1, tw(std::abs(x2 - x1)));
    const int height = std::max(1, tw(std::abs(y2 - y1)));
    f->setGeometry(left, top, y1 == y2 ? width : 1, y1 == y2 ? 1 : height);
    return f;
}

QImage readPicture(const QString& relativePath, QSize box)
{
    QImage image(picturePath(relativePath));
    // The image is returned as read when it is null, when the box is invalid, or when it already
    // has the box's size. Otherwise it is stretched to the box, ignoring the aspect ratio.
    if (image.isNull() || !box.isValid() || image.size() == box)
        return image;
    return image.scaled(box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void showPicture(QLabel* label, const QImage& image, const QString& relativePath)
{
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (image.isNull()) {
        label->setText(missingPictureNote(relativePath));
        return;
    }
    label->setPixmap(QPixmap::fromImage(image));
}
