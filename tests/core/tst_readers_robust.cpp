// The table readers take any bytes without crashing: random and mangled
// files, read with a fixed seed so a failure can be replayed.

#include "core/translations.h"
#include "solidweb/calc_sections.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Random bytes, biased towards the characters that matter to the readers.
QByteArray randomBytes(QRandomGenerator& rng, int size)
{
    static const QByteArray special("\r\n,. -+eE0123456789END FRANCAIS\xE9\x80");
    QByteArray out(size, '\0');
    for (int i = 0; i < size; ++i)
        out[i] = rng.bounded(4) == 0 ? char(rng.bounded(256)) : special.at(rng.bounded(int(special.size())));
    return out;
}

// A real file with bytes flipped, cut or repeated at random places.
QByteArray mangled(QRandomGenerator& rng, QByteArray bytes)
{
    const int edits = 1 + rng.bounded(20);
    for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
        const int at = rng.bounded(int(bytes.size()));
        switch (rng.bounded(3)) {
        case 0: bytes[at] = char(rng.bounded(256)); break;
        case 1: bytes.truncate(at); break;
        default: bytes.insert(at, bytes.mid(at, rng.bounded(200))); break;
        }
    }
    return bytes;
}

void readEverything(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const Langues table = readLangues(buffer, QStringLiteral("fuzz")).table;
    for (const QString& name : table.languageNames())
        (void)table.joined(2, 3, table.columnOf(name));
    buffer.seek(0);
    const SectionListRead list = listSections(buffer, QStringLiteral("fuzz"));
    buffer.seek(0);
    (void)findSection(buffer, list.names.value(0, QStringLiteral("HE 400 B       ")));
}

} // namespace

class ReadersRobustTest : public QObject {
    Q_OBJECT
private slots:
    void randomBytesNeverCrash()
    {
        QRandomGenerator rng(20261217);
        for (int round = 0; round < 300; ++round)
            readEverything(randomBytes(rng, rng.bounded(4000)));
    }

    void mangledRealFilesNeverCrash()
    {
        const QByteArray sources[] = {fileBytes(QStringLiteral(APP_DIR "/Langues")),
                                      fileBytes(QStringLiteral(APP_DIR "/hegeom.dat")),
                                      fileBytes(QStringLiteral(APP_DIR "/american.dat"))};
        QRandomGenerator rng(17);
        for (const QByteArray& source : sources) {
            QVERIFY(!source.isEmpty());
            for (int round = 0; round < 100; ++round)
                readEverything(mangled(rng, source));
        }
    }
};

QTEST_APPLESS_MAIN(ReadersRobustTest)
#include "tst_readers_robust.moc"
