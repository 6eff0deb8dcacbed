// The table readers take any bytes without crashing and give, for each
// input, either a result that holds together or an error that names the
// file: random and mangled files, read with a fixed seed so a failure can be
// replayed; and the shipped tables saved again as UTF-16, which are refused
// with a message that names the encoding.

#include "core/program_state.h"
#include "core/tabletext.h"
#include "core/translations.h"
#include "solidweb/sections.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Random bytes, biased towards the characters that matter to the readers;
// one input in three is UTF-8 text, marked or not.
QByteArray randomBytes(QRandomGenerator& rng, int size)
{
    static const QByteArray special("\r\n,. -+eE0123456789END FRANCAIS\xE9\x80");
    static const QString utf8Special
        = QStringLiteral("\r\n,. -+eE0123456789END FRANCAIS\u00e9\u2212\u20ac\U0001D6FF");
    switch (rng.bounded(3)) {
    case 0: {
        QString text;
        for (int i = 0; i < size; ++i)
            text += utf8Special.at(rng.bounded(int(utf8Special.size())));
        return (rng.bounded(2) ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + text.toUtf8();
    }
    default: {
        QByteArray out(size, '\0');
        for (int i = 0; i < size; ++i)
            out[i]
                = rng.bounded(4) == 0 ? char(rng.bounded(256)) : special.at(rng.bounded(int(special.size())));
        return out;
    }
    }
}

// A real file with bytes flipped, cut or repeated at random places.
QByteArray mangled(QRandomGenerator& rng, QByteArray bytes)
{
    const int edits = 1 + rng.bounded(20);
    for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
        const int at = rng.bounded(int(bytes.size()));
        switch (rng.bounded(3)) {
        case 0:
            bytes[at] = char(rng.bounded(256));
            break;
        case 1:
            bytes.truncate(at);
            break;
        default:
            bytes.insert(at, bytes.mid(at, rng.bounded(200)));
            break;
        }
    }
    return bytes;
}

bool namesTheFile(const QString& error)
{
    return error.contains(QLatin1String("\"fuzz\""));
}

// Reads `bytes` with every reader and checks what each gives.
void readEverything(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const LanguesRead read = readLangues(buffer, QStringLiteral("fuzz"));
    QVERIFY2(read.ok() || namesTheFile(read.error), qPrintable(read.error));
    if (read.ok()) {
        const Langues& table = read.table;
        for (const QString& line : table.lines)
            QVERIFY(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')));
        for (const QString& name : table.languageNames()) {
            QVERIFY(charCount(name) <= 10);
            QVERIFY(!showsNothing(name)); // never a blank entry to pick
            const int column = table.columnOf(name);
            QVERIFY(column >= 1); // every listed name is found again
            QVERIFY(charCount(table.joined(2, 3, column)) <= 180);
        }
    }

    buffer.seek(0);
    const SectionListRead list = listSections(buffer, QStringLiteral("fuzz"));
    QVERIFY2(list.ok() || namesTheFile(list.error), qPrintable(list.error));
    QVERIFY(list.names.size() <= 1000);
    for (const QString& name : list.names) {
        QCOMPARE(charCount(name), 15);
        QVERIFY(!showsNothing(name));
    }

    buffer.seek(0);
    const QString name = list.names.value(0, QStringLiteral("HE 400 B       "));
    const SectionPickRead pick = findSection(buffer, name, QStringLiteral("fuzz"));
    QVERIFY2(pick.ok() || namesTheFile(pick.error), qPrintable(pick.error));
    if (pick.ok() && pick.found) {
        const SectionRecord& r = pick.record;
        QCOMPARE(r.name, name);
        for (const double v : {r.h, r.b, r.tw, r.tf, r.r})
            QVERIFY(std::isfinite(v) && v >= 0);
        QVERIFY(std::isfinite(r.inertia) && r.inertia > 0);
    }
    // A name taken from a listed table is always found in it.
    if (list.ok() && !list.names.isEmpty())
        QVERIFY(pick.found);
}

} // namespace

class ReadersRobustTest : public QObject {
    Q_OBJECT
private slots:
    void randomBytesNeverCrash()
    {
        QRandomGenerator rng(20261217);
        for (int round = 0; round < 300 && !QTest::currentTestFailed(); ++round)
            readEverything(randomBytes(rng, rng.bounded(4000)));
    }

    void utf16Tables_data();
    void utf16Tables();

    void mangledRealFilesNeverCrash()
    {
        const QByteArray sources[] = {fileBytes(QStringLiteral(APP_DIR "/Langues")),
            fileBytes(QStringLiteral(APP_DIR "/hegeom.dat")),
            fileBytes(QStringLiteral(APP_DIR "/american.dat"))};
        QRandomGenerator rng(17);
        for (const QByteArray& source : sources) {
            QVERIFY(!source.isEmpty());
            for (int round = 0; round < 100 && !QTest::currentTestFailed(); ++round)
                readEverything(mangled(rng, source));
        }
    }
};

// The shipped translation table and a shipped section table, saved again as
// UTF-16 as an editor saves them: either byte order, with or without the
// byte-order mark. Each is refused with a message in the user's language that
// names the file and its encoding and says what to save it as, where it
// would otherwise read as a table without header or without its END record.
void ReadersRobustTest::utf16Tables_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("bigEndian");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<double>("column");
    QTest::addColumn<QString>("encoding");
    for (const char* file : {"Langues", "hegeom.dat"}) {
        QTest::addRow("%s, LE with mark", file)
            << file << false << true << 61.0 << "saved as UTF-16 LE with a byte-order mark (BOM)";
        QTest::addRow("%s, LE without mark", file)
            << file << false << false << 1.0 << "enregistrée en UTF-16 LE sans marque d'ordre des octets";
        QTest::addRow("%s, BE with mark", file)
            << file << true << true << 1.0 << "enregistrée en UTF-16 BE avec marque d'ordre des octets (BOM)";
        QTest::addRow("%s, BE without mark", file)
            << file << true << false << 61.0 << "saved as UTF-16 BE without a byte-order mark";
    }
}

void ReadersRobustTest::utf16Tables()
{
    QFETCH(QString, file);
    QFETCH(bool, bigEndian);
    QFETCH(bool, marked);
    QFETCH(double, column);
    QFETCH(QString, encoding);
    const QByteArray shipped = fileBytes(QStringLiteral(APP_DIR "/") + file);
    QVERIFY(!shipped.isEmpty());
    QStringEncoder encoder(bigEndian ? QStringConverter::Utf16BE : QStringConverter::Utf16LE,
        marked ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    const QByteArray utf16 = encoder.encode(decodeTableText(shipped));
    QTemporaryDir dir;
    const QString path = dir.filePath(file);
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(utf16) == utf16.size());
    out.close();

    const double before = module1().dblLanguageColumn;
    module1().dblLanguageColumn = column;
    QStringList errors;
    if (file == QLatin1String("Langues")) {
        errors << readLangues(path).error;
    } else {
        const SectionListRead list = listSections(path);
        QVERIFY(list.names.isEmpty());
        const SectionPickRead pick = findSection(path, QStringLiteral("HE 400 B       "));
        QVERIFY(!pick.found);
        errors << list.error << pick.error;
    }
    module1().dblLanguageColumn = before;
    for (const QString& error : errors) {
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
        QVERIFY2(error.contains(encoding), qPrintable(error));
        QVERIFY2(error.contains(QLatin1String("Windows-1252")) && error.contains(QLatin1String("UTF-8.")),
            qPrintable(error));
    }
}

QTEST_APPLESS_MAIN(ReadersRobustTest)
#include "tst_readers_robust.moc"
