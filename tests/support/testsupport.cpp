#include "testsupport.h"

#include "core/cp1252.h"
#include "shell/program_state.h"
#include "core/paths.h"
#include "shell/program.h"
#include "shell/window.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTest>

#include <algorithm>

TestFolder::TestFolder(bool withLangues)
{
    previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    setProgramFolder(QStringLiteral(APP_DIR));
    if (withLangues)
        writeLangues(builtLangues());
}

TestFolder::~TestFolder()
{
    QDir::setCurrent(previous);
}

void TestFolder::writeLangues(const QByteArray& bytes) const
{
    QFile f(dir.filePath(QStringLiteral("Langues")));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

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
    QTest::qWaitFor(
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

QByteArray builtLangues()
{
    QFile f(QStringLiteral(APP_DIR "/Langues"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QByteArray makeLangues(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines) {
        out += toCp1252(line);
        out += "\r\n";
    }
    return out;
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
    // A pick from the list, as a user makes it: the entry becomes current,
    // then the list reports the pick.
    combo->setCurrentIndex(languageIndex);
    emit combo->activated(languageIndex);
    return waitForWindow(QStringLiteral("Form9"));
}

void pinTestLocale()
{
    QLocale::setDefault(QLocale::c());
}
