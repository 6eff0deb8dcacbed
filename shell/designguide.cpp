#include "designguide.h"

#include "core/messages.h"
#include "core/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;

namespace {

DesignGuideLauncher& launcher()
{
    static DesignGuideLauncher l;
    return l;
}

// Watches a started opener until it ends, and tells an end that says it
// failed. It never waits: it looks twice a second whether the opener has
// ended. It belongs to the application, not to the window, and does nothing
// to the opener when the program ends: the opener then runs on alone.
class OpenerWatch : public QObject {
public:
    OpenerWatch(pid_t started, const QString& name, double languageColumn, QObject* window,
        const DesignGuideFailure& failed)
        : QObject(QCoreApplication::instance())
        , pid(started)
        , program(name)
        , column(languageColumn)
        , owner(window)
        , tell(failed)
    {
        connect(&timer, &QTimer::timeout, this, &OpenerWatch::check);
        timer.start(500);
    }

private:
    void check()
    {
        int status = 0;
        const pid_t ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == 0)
            return; // still running
        timer.stop();
        deleteLater();
        if (ended != pid || !owner)
            return;
        if (WIFSIGNALED(status))
            tell(message(MessageId::GuideOpenerCrashed, column, {program}));
        else if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
            tell(message(
                MessageId::GuideOpenerFailed, column, {program, QString::number(WEXITSTATUS(status))}));
    }

    const pid_t pid;
    const QString program;
    const double column; // the language of what is told
    const QPointer<QObject> owner; // the window told
    const DesignGuideFailure tell;
    QTimer timer;
};

// Starts the opener directly (no shell) in a session of its own, with no
// input and the program's own output, and its signals as a new program has
// them. The guide's path is handed by its bytes, through the folder's own
// name: a link under /proc that reaches a folder whose name is not UTF-8
// would be gone once the program ends, while the opener may hand the file
// on later. Returns the opener's process id, or 0 when it could not start.
pid_t spawnOpener(const DesignGuideCommand& command)
{
    std::vector<QByteArray> words{QFile::encodeName(command.program)};
    for (const QString& argument : command.arguments)
        words.push_back(lastingLocalPath(argument));
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t all;
    sigfillset(&all);
    sigdelset(&all, SIGKILL);
    sigdelset(&all, SIGSTOP);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(
        &attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, argv.front(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : 0;
}

// Starts the opener and tells, once it has ended, an exit that says it
// failed. The window never waits for it: desktops whose opener runs the
// viewer in the foreground keep it running as long as the guide is open.
void startWatched(const DesignGuideCommand& command, double languageColumn, QObject* window,
    const DesignGuideFailure& failed)
{
    const pid_t pid = spawnOpener(command);
    if (pid == 0) {
        failed(message(MessageId::GuideNotStarted, languageColumn, {command.program}));
        return;
    }
    new OpenerWatch(pid, command.program, languageColumn, window, failed);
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
