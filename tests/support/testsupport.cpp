#include "testsupport.h"

#include "core/cp1252.h"
#include "core/program_state.h"
#include "core/paths.h"
#include "shell/program.h"
#include "shell/window.h"

#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

ProgramEvents& installTestHooks()
{
    static ProgramEvents events;
    ProgramHooks hooks;
    hooks.onEnd = [] { ++events.ended; };
    hooks.onStop = [](const QString& message) { events.stops.append(message); };
    hooks.onAllClosed = [] { ++events.allClosed; };
    setProgramHooks(hooks);
    return events;
}

QStringList closeEverything()
{
    QStringList left;
    for (QWidget* w : openWindows()) {
        left.append(w->objectName());
        if (auto* window = qobject_cast<Window*>(w))
            window->closeQuietly();
    }
    // Let deferred deletes run so the next test starts with no window at all.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    resetModule1();
    ProgramEvents& events = installTestHooks();
    events = ProgramEvents{};
    std::sort(left.begin(), left.end());
    return left;
}

QWidget* waitForWindow(const QString& name, int ms)
{
    QWidget* found = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            for (QWidget* w : openWindows())
                if (w->objectName() == name && w->isVisible()) {
                    found = w;
                    return true;
                }
            return false;
        },
        ms);
    return found;
}

QWidget* openWindowByName(const QString& name)
{
    return openWindowNamed(name);
}

QStringList visibleWindows()
{
    QStringList names;
    for (QWidget* w : openWindows())
        if (w->isVisible())
            names.append(w->objectName());
    std::sort(names.begin(), names.end());
    return names;
}

QWidget* startAndPickLanguage(int languageIndex)
{
    if (!startProgram())
        return nullptr;
    QWidget* start = waitForWindow(QStringLiteral("FrmLanguage"));
    if (!start)
        return nullptr;
    auto* combo = start->findChild<QComboBox*>(QStringLiteral("Combo1"));
    if (!combo || languageIndex >= combo->count())
        return nullptr;
    chooseEntry(combo, languageIndex);
    return waitForWindow(QStringLiteral("Form9"));
}

QWidget* controlNamed(QWidget* window, const char* name)
{
    QWidget* w = window ? window->findChild<QWidget*>(QLatin1String(name)) : nullptr;
    if (!w)
        qFatal("%s has no control %s", window ? qPrintable(window->objectName()) : "(no window)", name);
    return w;
}

void typeInto(QLineEdit* box, const QString& text)
{
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        QTest::keyClicks(box, text);
}

void typeInto(QWidget* window, const char* name, const QString& text)
{
    typeInto(control<QLineEdit>(window, name), text);
}

void chooseEntry(QComboBox* list, int index)
{
    list->setCurrentIndex(index);
    emit list->activated(index);
}

void chooseEntry(QWidget* window, const char* name, const QString& start)
{
    auto* list = control<QComboBox>(window, name);
    for (int i = 0; i < list->count(); ++i)
        if (list->itemText(i).startsWith(start)) {
            chooseEntry(list, i);
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no entry %1 in %2").arg(start, QLatin1String(name))));
}

void clickMark(QAbstractButton* box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(7, box->height() / 2));
}

void clickMark(QWidget* window, const char* name)
{
    clickMark(control<QAbstractButton>(window, name));
}

void clickButton(QWidget* window, const char* name)
{
    QTest::mouseClick(control<QAbstractButton>(window, name), Qt::LeftButton);
}

void runSteps(QWidget* window, const QStringList& steps)
{
    for (const QString& step : steps) {
        if (step.startsWith(QLatin1String("click:"))) {
            const QByteArray name = step.mid(6).toLatin1();
            auto* button = control<QAbstractButton>(window, name.constData());
            if (qobject_cast<QPushButton*>(button))
                QTest::mouseClick(button, Qt::LeftButton);
            else
                clickMark(button);
        } else if (step.startsWith(QLatin1String("pick:"))) {
            const qsizetype eq = step.indexOf(QLatin1Char('='));
            const QByteArray name = step.mid(5, eq - 5).toLatin1();
            chooseEntry(window, name.constData(), step.mid(eq + 1));
        } else {
            const qsizetype eq = step.indexOf(QLatin1Char('='));
            const QByteArray name = step.left(eq).toLatin1();
            typeInto(window, name.constData(), step.mid(eq + 1));
        }
    }
}

QWidget* openPath(int languageIndex, const char* typeBox, const char* window)
{
    QWidget* intro = startAndPickLanguage(languageIndex);
    if (!intro)
        return nullptr;
    clickButton(intro, "Command1");
    QWidget* types = waitForWindow(QStringLiteral("Form10"));
    if (!types)
        return nullptr;
    clickMark(types, typeBox);
    clickButton(types, "Command3");
    return waitForWindow(QLatin1String(window));
}

QString pdfText(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {file});
    p.waitForFinished(30000);
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

bool hasPrintedLine(const QString& text, const QString& words)
{
    QStringList parts;
    for (const QString& w : words.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        parts.append(QRegularExpression::escape(w));
    return text.contains(QRegularExpression(parts.join(QStringLiteral("[ \\t]+"))));
}
