#include "window.h"

#include "core/captions.h"
#include "core/langues.h"
#include "core/paths.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

namespace {
QHash<QString, QPointer<QWidget>>& registry()
{
    static QHash<QString, QPointer<QWidget>> windows;
    return windows;
}
} // namespace

Window::Window(const char* name, int widthTwips, int heightTwips)
{
    setObjectName(QLatin1String(name));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(tw(widthTwips), tw(heightTwips));
    setWindowTitle(QStringLiteral("QVR"));
}

Window::~Window()
{
    unregisterWindow(this);
}

void Window::applyCaptions(const Langues& table, std::initializer_list<Caption> captions,
                           double column)
{
    for (const Caption& c : captions) {
        const QString text = captionText(table, c, column);
        const QString name = QString::fromLatin1(c.control);
        if (name == objectName()) {
            setWindowTitle(text);
            continue;
        }
        if (auto* control = findChild<QWidget*>(name))
            setControlText(control, text);
    }
}

void Window::closeQuietly()
{
    unregisterWindow(this);
    hide();
    deleteLater();
}

void Window::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        unregisterWindow(this);
}

void setControlText(QWidget* control, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* box = qobject_cast<QLineEdit*>(control))
        box->setText(text);
    else if (auto* frame = qobject_cast<QGroupBox*>(control))
        frame->setTitle(text);
}

QWidget* openWindowNamed(const QString& name)
{
    auto it = registry().find(name);
    if (it == registry().end())
        return nullptr;
    if (it.value().isNull()) {
        registry().erase(it);
        return nullptr;
    }
    return it.value().data();
}

void registerWindow(QWidget* window)
{
    registry().insert(window->objectName(), window);
}

void unregisterWindow(QWidget* window)
{
    auto it = registry().find(window->objectName());
    if (it != registry().end() && (it.value().isNull() || it.value().data() == window))
        registry().erase(it);
}

QList<QWidget*> openWindows()
{
    QList<QWidget*> out;
    for (auto it = registry().begin(); it != registry().end(); ++it)
        if (!it.value().isNull())
            out.append(it.value().data());
    return out;
}

void setPicture(QLabel* label, const QString& relativePath, bool stretched)
{
    const QPixmap pixmap(picturePath(relativePath));
    label->setScaledContents(stretched);
    if (pixmap.isNull()) {
        label->setText(QStringLiteral("[missing picture %1]").arg(relativePath));
        return;
    }
    label->setPixmap(pixmap);
}
