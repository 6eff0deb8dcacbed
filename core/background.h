#pragma once
// Slow work off the GUI thread (a printout's steps, the PDF written instead,
// the start window's slides), on one pool of threads of the program's own.
// A result comes back on the GUI thread to the object that asked for it, and
// goes nowhere once that object is gone:
//
//     runInBackground(this, [file, size] { return shrinkPicture(file, size); },
//         [this](const QImage& image) { show(image); });
//
// Work that may wait long (for a print service) waits in small steps and gives
// up once backgroundEnding() is set. At the end of the program
// finishBackgroundWork() refuses new work, sets that flag and returns once
// every piece of work has ended and the pool holds no thread any more.

#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <QtConcurrent/qtconcurrenttask.h>

#include <atomic>
#include <type_traits>
#include <utility>

// The program's own pool (never Qt's global one, which others may fill).
QThreadPool& backgroundPool();

// False once finishBackgroundWork() was called: nothing new starts then.
bool backgroundWorkOpen();

// Set by finishBackgroundWork() alone: every wait of background work gives
// up. An int, so that a C library's cancel flag can be pointed at it.
std::atomic<int>& backgroundEnding();

// The end of the program: refuses new work, sets backgroundEnding(), waits
// for the work running or queued, and lets the pool's threads go.
void finishBackgroundWork();

// Pieces of work running or queued.
int backgroundWorkRunning();

// Runs `work` on the pool; `done` gets its result on the thread of
// `receiver` (the GUI thread), unless `receiver` is gone by then. Work of a
// higher `priority` starts first. Returns false, and runs nothing, once the
// program ends.
template <class Work, class Done>
bool runInBackground(QObject* receiver, Work work, Done done, int priority = 0)
{
    using Result = std::invoke_result_t<Work>;
    if (!backgroundWorkOpen())
        return false;
    auto* watcher = new QFutureWatcher<Result>(receiver);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done(watcher->result());
    });
    watcher->setFuture(
        QtConcurrent::task(std::move(work)).onThreadPool(backgroundPool()).withPriority(priority).spawn());
    return true;
}
