#include "designguide.h"

#include "core/messages.h"
#include "core/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

DesignGuideLauncher& launcher()
{
    static DesignGuideLauncher l;
    return l;
}

// Starts the opener and reports, once it has ended, an exit that says it
// failed. The window never waits for it: desktops whose opener runs the
// viewer in the foreground keep it running as long as the guide is open.
void startWatched(const DesignGuideCommand& command, double languageColumn, QObject* window,
    const DesignGuideFailure& failed)
{
    auto* opener = new QProcess(QCoreApplication::instance());
    opener->setProgram(command.program);
    opener->setArguments(command.arguments);
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->setStandardInputFile(QProcess::nullDevice());
    const QString program = command.program;
    QObject::connect(opener, &QProcess::errorOccurred, window, [=](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            failed(message(MessageId::GuideNotStarted, languageColumn, {program}));
    });
    QObject::connect(opener, &QProcess::finished, window, [=](int code, QProcess::ExitStatus status) {
        if (status == QProcess::CrashExit)
            failed(message(MessageId::GuideOpenerCrashed, languageColumn, {program}));
        else if (code != 0)
            failed(message(MessageId::GuideOpenerFailed, languageColumn, {program, QString::number(code)}));
    });
    QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            opener->deleteLater();
    });
    // An opener still running when the program ends is stopped; a viewer it
    // started stays open.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, opener, [opener] {
        opener->disconnect();
        opener->kill();
        opener->waitForFinished(1000);
    });
    opener->start();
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

void openDesignGuide(double languageColumn, QObject* window, const DesignGuideFailure& failed)
{
    failed(QString());
    const QString guide = designGuidePath();
    // The desktop opener reports a missing file nowhere the user looks, so
    // say it here. The program does not ship the guide (see README).
    if (!QFileInfo(guide).isFile()) {
        const QString folder = shownPath(QFileInfo(guide).absolutePath(), languageColumn);
        failed(message(MessageId::GuideMissing, languageColumn, {folder}));
        return;
    }
    const DesignGuideCommand command = designGuideCommand();
    if (!launcher()) {
        startWatched(command, languageColumn, window, failed);
        return;
    }
    if (!launcher()(command))
        failed(message(MessageId::GuideNotStarted, languageColumn, {command.program}));
}
