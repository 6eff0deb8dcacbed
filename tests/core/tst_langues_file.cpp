// The built translation table app/Langues: byte format, header, filled fields,
// the windows' own wording at its lines and texts joined without gaps.

#include "core/cp1252.h"
#include "core/translations.h"
#include "tests/support/coresupport.h"

#include <QtTest>

namespace {
constexpr int kLastLine = 181;

// The text as a window shows it, without the blanks that pad its last field.
QString chopPadding(QString text)
{
    // Only trailing spaces go; a tab or other blank at the end stays. A French field "Suivant"
    // padded to 60 comes back as its 7 letters.
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// Splits on LF alone, so each piece keeps its CR. The empty piece after the final line end is
// dropped, so "a\r\nb\r\n" gives two lines, "a\r" and "b\r".
QList<QByteArray> rawLines(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
} // namespace

// Loads the built file once in initTestCase; every other slot reads either the raw bytes or the
// parsed table kept in the two members.
class LanguesFileTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void lineEndsAndCount();
    void header();
    void everyFieldFilled();
    void windows1252();
    void designTexts_data();
    void designTexts();
    void joinedTextsHaveNoGaps_data();
    void joinedTextsHaveNoGaps();

private:
    // The file exactly as built, for line-end and byte-encoding checks that the parsed table no
    // longer shows.
    QByteArray bytes;
    // The same file as the program's reader parses it, for header, column and text checks.
    Langues table;
};

// Reads the bytes, then parses the file at the app path. If either step fails, QtTest skips the
// remaining slots, so they never run on an empty table.
void LanguesFileTest::initTestCase()
{
    bytes = builtLangues();
    QVERIFY2(!bytes.isEmpty(), "app/Langues is missing or empty: build the app_data target");
    const LanguesRead read = readLangues(QStringLiteral(APP_DIR "/Langues"));
    QVERIFY2(read.ok(), qPrintable(read.error));
    table = read.table;
}

void LanguesFileTest::lineEndsAndCount()
{
    // Every line, the last included, must end in CR LF; a lone LF or lone CR fails with its byte
    // offset.
    QVERIFY(bytes.endsWith("\r\n"));
    // The bounds tests keep the look-behind and look-ahead inside the buffer for an LF at byte 0
    // or a CR at the last byte.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) == '\n')
            QVERIFY2(i > 0 && bytes.at(i - 1) == '\r', qPrintable(QString("lone LF at byte %1").arg(i)));
        if (bytes.at(i) == '\r')
            QVERIFY2(i + 1 < bytes.size() && bytes.at(i + 1) == '\n',
                qPrintable(QString("lone CR at byte %1").arg(i)));
    }
    // Both counts are checked: the raw split shows the bytes hold 181 lines, and the table's count
    // shows the reader found as many.
    QVERIFY(rawLines(bytes).size() >= kLastLine);
    QVERIFY(table.lineCount() >= kLastLine);
}

void LanguesFileTest::header()
{
    // mid(60, 10) is 0-based, so it reads columns 61 to 70. columnOf takes the name with its
    // blanks, padded to ten characters.
    QCOMPARE(table.headerLine(), 1);
    const QString first = table.line(1);
    QCOMPARE(first.left(10), QStringLiteral("FRANCAIS  "));
    QCOMPARE(first.mid(60, 10), QStringLiteral("ENGLISH   "));
    QCOMPARE(table.columnOf(QStringLiteral("FRANCAIS  ")), 1);
    QCOMPARE(table.columnOf(QStringLiteral("ENGLISH   ")), 61);
}

void LanguesFileTest::everyFieldFilled()
{
    // Each text line must be exactly two 60-character fields, and neither field may be only
    // blanks.
    for (int n = 2; n <= kLastLine; ++n) {
        const QString line = table.line(n);
        QVERIFY2(
            line.size() == 120, qPrintable(QString("line %1 is %2 characters long").arg(n).arg(line.size())));
        QVERIFY2(!table.text(n, 1).trimmed().isEmpty(), qPrintable(QString("line %1: French blank").arg(n)));
        QVERIFY2(
            !table.text(n, 61).trimmed().isEmpty(), qPrintable(QString("line %1: English blank").arg(n)));
    }
}

void LanguesFileTest::windows1252()
{
    const QList<QByteArray> lines = rawLines(bytes);
    QVERIFY(lines.size() >= 2);
    // "différents paramètres": one byte per accented letter.
    QVERIFY(lines.at(1).startsWith("Entrez les diff\xE9rents param\xE8tres suivants"));
    // \xC3\xA9 and \xC3\xA8 are é and è in UTF-8; either pair would mean part of the file was
    // saved as UTF-8.
    QVERIFY2(!bytes.contains("\xC3\xA9") && !bytes.contains("\xC3\xA8"), "UTF-8 sequences in the table");
    QCOMPARE(fromCp1252(QByteArray("\xE9")), QStringLiteral("é"));
}

void LanguesFileTest::designTexts_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("column");
    QTest::addColumn<QString>("text");
    // French rows read column 1; the two English rows below give column 61 themselves.
    auto fr = [](const char* name, int line, int count, const char* text) {
        QTest::newRow(name) << line << count << 1.0 << QString::fromUtf8(text);
    };
    fr("input title", 2, 1, "Entrez les différents paramètres suivants");
    fr("width", 9, 1, "Largeur (b):");
    fr("middle", 16, 1, "Incendie dans un compartiment situé au milieu de l'entrepôt");
    fr("roof load, two lines", 27, 2, "Charge totale de calcul sur toiture (en situation d'incendie)");
    fr("next", 29, 1, "Suivant");
    fr("push sub-heading", 38, 1, "Déplacements induits aux");
    fr("chapter 6 button", 52, 1, "Ouvrir le chapitre 6");
    fr("intermediate results", 69, 1, "Résultats intermédiaires");
    fr("method sheet button", 81, 1, "Aperçu du Code de calcul");
    fr("back, shared", 120, 1, "Précédent");
    fr("lattice type, two lines", 124, 2,
        "Portiques composés de poutres en treillis et de poteaux en profilé H");
    fr("multi-span note", 126, 1, "H < 15 m");
    fr("lattice message, two lines", 135, 2,
        "Nul besoin de calculs, référez-vous au chapitre 6 du Design Guide");
    fr("lattice chapter 6 button", 137, 1, "Ouvrir le chapitre 6");
    fr("pull force, two lines", 147, 2, "Force de traction horizontale aux extrémités du compartiment :");
    fr("risk verdict", 166, 1, "Attention : risque");
    QTest::newRow("report title, English") << 54 << 1 << 61.0 << QStringLiteral("Report");
    QTest::newRow("back, English") << 120 << 1 << 61.0 << QStringLiteral("Back");
}

void LanguesFileTest::designTexts()
{
    QFETCH(int, line);
    QFETCH(int, count);
    QFETCH(double, column);
    QFETCH(QString, text);
    // Only the padding after the last piece is chopped, so a short piece inside the text would
    // still show as a run of blanks.
    QCOMPARE(chopPadding(table.joined(line, count, column)), text);
}

void LanguesFileTest::joinedTextsHaveNoGaps_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("count");
    // Every text of the table that spans more than one line.
    const int multi[][2] = {{27, 2}, {50, 2}, {87, 2}, {89, 2}, {91, 2}, {93, 2}, {95, 2}, {97, 2}, {100, 2},
        {103, 2}, {105, 2}, {113, 2}, {124, 2}, {135, 2}, {147, 2}, {158, 2}, {169, 2}, {179, 3}};
    for (const auto& m : multi)
        QTest::addRow("lines %d-%d", m[0], m[0] + m[1] - 1) << m[0] << m[1];
}

// Each field is padded to 60 columns and the pieces are joined as they stand,
// so a piece that does not fill its field would leave a run of blanks inside
// the text. The scope notes (179-181) are also printed one by one, so they
// must break between words.
void LanguesFileTest::joinedTextsHaveNoGaps()
{
    QFETCH(int, line);
    QFETCH(int, count);
    // Both the French and the English field of each multi-line text are checked.
    for (const double column : {1.0, 61.0}) {
        const QString joined = chopPadding(table.joined(line, count, column));
        QVERIFY2(!joined.contains(QStringLiteral("  ")), qPrintable(QString("gap in \"%1\"").arg(joined)));
        // Every line is 120 characters, so all pieces but the last are a full 60. Passing this
        // means the last piece holds text; for example, a two-line text must exceed 60 characters.
        QVERIFY(joined.size() > 60 * (count - 1));
        // Only the scope notes are checked for breaks: each pair of adjacent pieces needs a blank
        // on one side of the join.
        if (line == 179) {
            for (int k = 0; k < count - 1; ++k) {
                const QString a = table.text(line + k, column);
                const QString b = table.text(line + k + 1, column);
                QVERIFY2(a.endsWith(QLatin1Char(' ')) || b.startsWith(QLatin1Char(' ')),
                    qPrintable(QString("line %1 breaks inside a word").arg(line + k)));
            }
        }
    }
}

QTEST_GUILESS_MAIN(LanguesFileTest)
#include "tst_langues_file.moc"
