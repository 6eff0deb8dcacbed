// Translation-table reader: lines, fields, header, language list and column search.

#include "core/translations.h"
#include "tests/support/coresupport.h"

#include <QBuffer>
#include <QtTest>

namespace {
Langues tableOf(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readLangues(buffer, QStringLiteral("fixture")).table;
}

QString field(const QString& text)
{
    return text.leftJustified(60, QLatin1Char(' '));
}

// "FRANCAIS" at column 1 and a 7-letter name at column 61, blanks after each: 70 characters.
const QString kHeader70 = field(QStringLiteral("FRANCAIS")) + QStringLiteral("DEUTSCH   ");
} // namespace

class LanguesTest : public QObject {
    Q_OBJECT
private slots:
    void lineEnds();
    void translatedText_data();
    void translatedText();
    void joinedKeepsBlanks();
    void languageList_data();
    void languageList();
    void columnSearch_data();
    void columnSearch();
    void headerOnLaterLine();
    void windows1252();
    void failures_data();
    void failures();
};

void LanguesTest::lineEnds()
{
    const Langues t = tableOf("one\r\ntwo\rthree\nstill three\r\nlast");
    QCOMPARE(t.lineCount(), 4);
    QCOMPARE(t.line(2), QStringLiteral("two"));
    QCOMPARE(t.line(3), QStringLiteral("three\nstill three"));
    QCOMPARE(t.line(4), QStringLiteral("last"));
    QCOMPARE(tableOf("a\r\n").lineCount(), 1);
    QCOMPARE(tableOf("a\r\n\r\n").lineCount(), 2);
}

void LanguesTest::translatedText_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("column");
    QTest::addColumn<QString>("text");
    const QString full = field(QStringLiteral("Longueur (L)")) + field(QStringLiteral("Length (L)"));
    QTest::newRow("French field, padded") << full << 1.0 << field(QStringLiteral("Longueur (L)"));
    QTest::newRow("English field, padded") << full << 61.0 << field(QStringLiteral("Length (L)"));
    QTest::newRow("line ends inside the field")
        << field(QStringLiteral("Longueur")) + QStringLiteral("Len") << 61.0 << QStringLiteral("Len");
    QTest::newRow("line ends before the column")
        << QStringLiteral("Longueur") << 61.0 << QString();
    QTest::newRow("column between fields") << full << 9.0
                                          << full.mid(8, 60);
}

void LanguesTest::translatedText()
{
    QFETCH(QString, line);
    QFETCH(double, column);
    QFETCH(QString, text);
    const Langues t = tableOf(QByteArray("FRANCAIS\r\n") + line.toLatin1() + "\r\n");
    QCOMPARE(t.text(2, column), text);
}

void LanguesTest::joinedKeepsBlanks()
{
    const Langues t = tableOf(makeLangues({QStringLiteral("FRANCAIS"),
                                           field(QStringLiteral("Charge totale de calcul ")),
                                           QStringLiteral("sur toiture")}));
    QCOMPARE(t.joined(2, 2, 1), field(QStringLiteral("Charge totale de calcul ")) + QStringLiteral("sur toiture"));
}

void LanguesTest::languageList_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("70-character header")
        << kHeader70 << QStringList{QStringLiteral("FRANCAIS  "), QStringLiteral("DEUTSCH   ")};
    QTest::newRow("blanks past column 121 give a blank item")
        << kHeader70 + QString(60, QLatin1Char(' '))
        << QStringList{QStringLiteral("FRANCAIS  "), QStringLiteral("DEUTSCH   "), QString(10, QLatin1Char(' '))};
    QTest::newRow("last field cut short")
        << field(QStringLiteral("FRANCAIS")) + QStringLiteral("ENG")
        << QStringList{QStringLiteral("FRANCAIS  "), QStringLiteral("ENG")};
    QTest::newRow("header ends exactly at a field start")
        << field(QStringLiteral("FRANCAIS")) + field(QStringLiteral("ENGLISH"))
        << QStringList{QStringLiteral("FRANCAIS  "), QStringLiteral("ENGLISH   ")};
}

void LanguesTest::languageList()
{
    QFETCH(QString, header);
    QFETCH(QStringList, names);
    QCOMPARE(tableOf(makeLangues({header})).languageNames(), names);
}

void LanguesTest::columnSearch_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("column");
    QTest::newRow("French") << "FRANCAIS  " << 1;
    QTest::newRow("second language") << "DEUTSCH   " << 61;
    // The first run of ten blanks starts right after "FRANCAIS".
    QTest::newRow("blank item") << QString(10, QLatin1Char(' ')) << 9;
    QTest::newRow("case matters") << "francais  " << 0;
    QTest::newRow("trimmed name is not the listed name") << "DEUTSCH" << 0;
    QTest::newRow("unknown") << "ITALIANO  " << 0;
}

void LanguesTest::columnSearch()
{
    QFETCH(QString, language);
    QFETCH(int, column);
    QCOMPARE(tableOf(makeLangues({kHeader70})).columnOf(language), column);
}

void LanguesTest::headerOnLaterLine()
{
    const Langues t = tableOf(makeLangues({QStringLiteral("notes"), QStringLiteral("more notes"), kHeader70,
                                           QStringLiteral("text")}));
    QCOMPARE(t.headerLine(), 3);
    QCOMPARE(t.languageNames().size(), 2);
    QCOMPARE(t.columnOf(QStringLiteral("DEUTSCH   ")), 61);
    // Texts are still counted from the top of the file.
    QCOMPARE(t.text(4, 1), QStringLiteral("text"));
}

void LanguesTest::windows1252()
{
    const Langues t = tableOf(QByteArray("FRANCAIS\r\nPoutre \xE0 \xE2me pleine \x80 \x9C\r\n"));
    QCOMPARE(t.text(2, 1), QStringLiteral("Poutre à âme pleine € œ"));
}

void LanguesTest::failures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("needLines");
    QTest::addColumn<QString>("expected");
    QTest::newRow("missing") << QByteArray() << false << 1 << "cannot be found";
    QTest::newRow("no header") << QByteArray("ENGLISH\r\nx\r\n") << true << 1 << "FRANCAIS";
    QTest::newRow("too short") << makeLangues(QStringList(180, QStringLiteral("FRANCAIS"))) << true << 181
                               << "has 180 lines";
}

void LanguesTest::failures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, present);
    QFETCH(int, needLines);
    QFETCH(QString, expected);
    TestFolder folder(false);
    if (present)
        folder.writeLangues(bytes);
    const LanguesRead r = readLanguesFor(needLines, QStringLiteral("the test"), true);
    QVERIFY(!r.ok());
    QVERIFY2(r.error.contains(expected), qPrintable(r.error));
    QVERIFY2(r.error.contains(QStringLiteral("Langues")), qPrintable(r.error));
}

QTEST_GUILESS_MAIN(LanguesTest)
#include "tst_langues.moc"
