#include "designguide.h"

#include "core/messages.h"
#include "core/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

DesignGuideLauncher& launcher()
{
    static DesignGuideLauncher l;
    return l;
}

bool startDetached(const DesignGuideCommand& command)
{
    return QProcess::startDetached(command.program, command.arguments);
}

} // namespace

void setDesignGuideLauncher(const DesignGuideLauncher& l)
{
    launcher() = l;
}

DesignGuideCommand designGuideCommand()
{
    const QString guide = QDir::toNativeSeparators(designGuidePath());
#if defined(Q_OS_WIN)
    // The open-with chooser of the shell.
    return {QStringLiteral("rundll32.exe"), {QStringLiteral("shell32.dll,OpenAs_RunDLL"), guide}};
#elif defined(Q_OS_MACOS)
    return {QStringLiteral("open"), {guide}};
#else
    return {QStringLiteral("xdg-open"), {guide}};
#endif
}

QString openDesignGuide(double languageColumn)
{
    const QString guide = designGuidePath();
    // The desktop opener reports a missing file nowhere the user looks, so
    // say it here. The program does not ship the guide (see README).
    if (!QFileInfo(guide).isFile()) {
        const QString folder = QDir::toNativeSeparators(QFileInfo(guide).absolutePath());
        return message(MessageId::GuideMissing, languageColumn, {folder});
    }
    const DesignGuideCommand command = designGuideCommand();
    const bool started = launcher() ? launcher()(command) : startDetached(command);
    if (started)
        return {};
    return message(MessageId::GuideNotStarted, languageColumn, {command.program});
}
