// Draws every picture of the program into the folder named on the command line.

#include "generator.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <vector>

namespace {
struct Job {
    const char* path;
    DrawFunction draw;
};
std::vector<Job>& jobs()
{
    static std::vector<Job> all;
    return all;
}
} // namespace

bool registerPicture(const char* path, DrawFunction draw)
{
    jobs().push_back({path, draw});
    return true;
}

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: picgen OUTPUT_FOLDER\n");
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (const Job& job : jobs()) {
        const QString file = out.filePath(QString::fromLatin1(job.path));
        QDir().mkpath(QFileInfo(file).absolutePath());
        const QImage image = job.draw();
        if (image.isNull() || !image.save(file)) {
            std::fprintf(stderr, "picgen: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
