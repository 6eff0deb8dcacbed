#include "background.h"

#include <QThread>

#include <algorithm>

namespace {

struct Background {
    Background()
    {
        // Room for the waits of printouts beside the work that keeps the
        // cores busy.
        pool.setMaxThreadCount(std::max(QThread::idealThreadCount(), 2) + 8);
        // A thread left idle goes soon: the program keeps none it does not use.
        pool.setExpiryTimeout(1000);
    }
    // A program that never called finishBackgroundWork() (a test) still
    // ends with every piece of work ended.
    ~Background()
    {
        ending = 1;
        pool.waitForDone();
    }
    QThreadPool pool;
    std::atomic<int> ending{0};
    bool open = true; // GUI thread only
};

Background& background()
{
    static Background b;
    return b;
}

} // namespace

QThreadPool& backgroundPool()
{
    return background().pool;
}

bool backgroundWorkOpen()
{
    return background().open;
}

std::atomic<int>& backgroundEnding()
{
    return background().ending;
}

void finishBackgroundWork()
{
    Background& b = background();
    b.open = false;
    b.ending = 1;
    b.pool.waitForDone();
}

int backgroundWorkRunning()
{
    return backgroundPool().activeThreadCount();
}
