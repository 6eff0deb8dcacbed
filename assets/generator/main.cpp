// Draws every picture of the program into the folder named on the command line.

#include "generator.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QVector>

#include <cstdio>
#include <vector>

namespace {
// Exactly one of draw and record is set, by registerPicture or registerDrawing; main tests record
// first and otherwise calls draw.
struct Job {
    const char* path;
    DrawFunction draw; // a picture, or
    RecordFunction record; // a recorded drawing
};
// A function-local static is built on its first call, so registrations made while other files'
// statics are initialised find the list ready, whatever order those files start in.
std::vector<Job>& jobs()
{
    static std::vector<Job> all;
    return all;
}
// A picture of at most 256 colours is saved with a palette: the same pixels,
// a smaller file, and a faster read when a window opens.
QImage compact(const QImage& image)
{
    // A null picture, or one that already uses a palette, goes out unchanged.
    if (image.isNull() || image.format() == QImage::Format_Indexed8)
        return image;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QVector<QRgb> colours;
    QHash<QRgb, int> index;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if (!index.contains(row[x])) {
                // A 257th distinct colour ends the attempt, and the picture is saved as it came.
                if (colours.size() == 256)
                    return image;
                index.insert(row[x], int(colours.size()));
                colours.append(row[x]);
            }
        }
    }
    // Second pass: the first pass indexed every pixel's colour, so each lookup finds its palette
    // slot, in order of first appearance.
    QImage out(rgb.size(), QImage::Format_Indexed8);
    out.setColorTable(colours);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* target = out.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x)
            target[x] = uchar(index.value(row[x]));
    }
    return out;
}
} // namespace

bool registerPicture(const char* path, DrawFunction draw)
{
    jobs().push_back({path, draw, nullptr});
    return true;
}

bool registerDrawing(const char* path, RecordFunction record)
{
    jobs().push_back({path, nullptr, record});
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
        // Job paths may hold subfolders, such as Form6/Image1.png, so the folder is made before
        // saving.
        QDir().mkpath(QFileInfo(file).absolutePath());
        bool written = false;
        if (job.record) {
            QPicture drawing = job.record();
            written = !drawing.isNull() && drawing.save(file);
        } else {
            const QImage image = compact(job.draw());
            written = !image.isNull() && image.save(file);
        }
        // The first failure stops the run with status 1; files already written stay in place.
        if (!written) {
            std::fprintf(stderr, "picgen: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
