// The caption tables of the lattice windows: every line read once, the
// report window's taken texts equal to what the closed windows would show,
// and the texts read in the column in use.

#include "tests/support/coresupport.h"

#include "core/captions.h"
#include "core/program_state.h"
#include "core/translations.h"
#include "lattice/captions.h"

#include <QtTest>

#include <memory>
#include <set>

namespace {

// Expands each caption's run of count lines starting at line into the set of table lines it
// covers. For example, a caption at 147 with count 2 gives {147, 148}. Lines claimed twice
// collapse into one entry, which is what lets everyLineReadOnce spot an overlap by comparing this
// size with the summed counts.
std::set<int> linesOf(CaptionList list)
{
    std::set<int> lines;
    for (const Caption& c : list)
        for (int i = 0; i < c.count; ++i)
            lines.insert(c.line + i);
    return lines;
}

std::set<int> range(int first, int last, std::set<int> except = {})
{
    std::set<int> out;
    for (int i = first; i <= last; ++i)
        if (!except.count(i))
            out.insert(i);
    return out;
}

} // namespace

// init reads the Langues table afresh before each test function, and cleanup drops the test folder
// after it, so no test sees another's files or table.
class TestLatticeCaptions : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void everyLineReadOnce();
    void takenTextsAreTheClosedWindowsOwn();
    void reportWindowTexts_data();
    void reportWindowTexts();
    void tableTooShort();

private:
    // The per-test folder; tableTooShort writes its shortened Langues table through it.
    std::unique_ptr<TestFolder> folder;
    // The table as read in init; reportWindowTexts takes its expected texts from it by line and
    // column.
    Langues table;
};

void TestLatticeCaptions::init()
{
    folder = std::make_unique<TestFolder>();
    const LanguesRead read = readLangues();
    // A failed read stops the current test function here, with the reader's own error text as the
    // message.
    QVERIFY2(read.ok(), qPrintable(read.error));
    table = read.table;
}

void TestLatticeCaptions::cleanup()
{
    folder.reset();
}

void TestLatticeCaptions::everyLineReadOnce()
{
    // Line 130 is read with the input window's lines but shows nowhere.
    QCOMPARE(linesOf(kForm11CaptionList), range(127, 142, {130}));
    QCOMPARE(lastLineOf(kForm11Captions), 142);
    // The results list's range 143..153 and the report list's range 152..157 overlap on 152 and
    // 153, so two windows may read the same line; only overlap within one list is refused.
    QCOMPARE(linesOf(kForm12CaptionList), range(143, 153));
    QCOMPARE(linesOf(kForm13CaptionList), range(152, 157));
    // For each list, every control name must be new to the set, and the summed counts must equal
    // the number of distinct lines.
    for (const CaptionList list : {kForm11CaptionList, kForm12CaptionList, kForm13CaptionList}) {
        std::set<QByteArray> names;
        int lines = 0;
        for (const Caption& c : list) {
            QVERIFY2(names.insert(c.control).second, c.control); // one entry per control
            lines += c.count;
        }
        QCOMPARE(lines, int(linesOf(list).size())); // no line given to two controls
    }
}

// Each taken text, the position captions too, is what its owning window,
// closed, would show now in its control.
void TestLatticeCaptions::takenTextsAreTheClosedWindowsOwn()
{
    // Each of the two language columns is paired with each of the two position captions, and
    // exactly one fire flag is set per pass.
    for (double column : {kFrenchColumn, kEnglishColumn}) {
        for (const TakenCaption* position : {&kForm13MiddleCaption, &kForm13EndCaption}) {
            Module1 m;
            // Setting only the flag of the caption under test makes the report window take that
            // position caption and not the other.
            m.intFireMiddle = position == &kForm13MiddleCaption;
            m.intFireEnd = position == &kForm13EndCaption;
            QHash<QString, QString> texts;
            // An empty QString from latticeReportWindowTexts means it found no error.
            QCOMPARE(latticeReportWindowTexts(column, m, &texts), QString());
            // The fixed taken captions, plus the single position caption this pass selects.
            QList<TakenCaption> taken(kForm13TakenCaptions);
            taken.append(*position);
            for (const TakenCaption& t : taken) {
                QString error;
                const QHash<QString, QString> owner = closedWindowTexts(t.owner, column, &error);
                QCOMPARE(error, QString());
                // Without this check, a control the owner lacks would compare an empty value
                // against an empty value and pass unnoticed.
                QVERIFY2(owner.contains(QString::fromLatin1(t.ownerControl)), t.ownerControl);
                QCOMPARE(texts.value(QString::fromLatin1(t.control)),
                    owner.value(QString::fromLatin1(t.ownerControl)));
            }
        }
    }
}

void TestLatticeCaptions::reportWindowTexts_data()
{
    QTest::addColumn<double>("column");
    QTest::addColumn<int>("middle");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("positionLine"); // 0: no position caption
    QTest::newRow("French, middle") << 1.0 << 1 << 0 << 133;
    QTest::newRow("English, end") << 61.0 << 0 << 1 << 134;
    QTest::newRow("English, both flags: middle") << 61.0 << 1 << 1 << 133;
    QTest::newRow("French, no position") << 1.0 << 0 << 0 << 0;
}

void TestLatticeCaptions::reportWindowTexts()
{
    QFETCH(double, column);
    QFETCH(int, middle);
    QFETCH(int, end);
    QFETCH(int, positionLine);
    Module1 m;
    m.intFireMiddle = Integer(middle);
    m.intFireEnd = Integer(end);
    // K1 and K2 captions come from the record, as the input window kept them, not from the table.
    m.strCaptionK1 = QStringLiteral("K1 as the input window kept it");
    m.strCaptionK2 = QStringLiteral("K2 as the input window kept it");

    QHash<QString, QString> texts;
    QCOMPARE(latticeReportWindowTexts(column, m, &texts), QString());
    QCOMPARE(texts.value(QStringLiteral("Command1")), table.text(154, column));
    QCOMPARE(texts.value(QStringLiteral("Label19(1)")), table.text(157, column));
    QCOMPARE(texts.value(QStringLiteral("Label2(1)")), table.text(151, column));
    // Label8(1) shows two table lines, 147 and 148, joined into one text.
    QCOMPARE(texts.value(QStringLiteral("Label8(1)")), table.joined(147, 2, column));
    QCOMPARE(texts.value(QStringLiteral("Label3(0)")), table.joined(124, 2, column));
    QCOMPARE(texts.value(QStringLiteral("Label6(0)")), table.text(132, column));
    QCOMPARE(texts.value(QStringLiteral("Label8(0)")), m.strCaptionK1);
    QCOMPARE(texts.value(QStringLiteral("Label9(0)")), m.strCaptionK2);
    QCOMPARE(texts.contains(QStringLiteral("Label7(0)")), positionLine != 0);
    if (positionLine)
        QCOMPARE(texts.value(QStringLiteral("Label7(0)")), table.text(positionLine, column));
    // Only non-emptiness is checked for Label1.
    QVERIFY(!texts.value(QStringLiteral("Label1")).isEmpty());

    // The closed results window supplies its texts in the same column.
    QString error;
    const auto results = closedWindowTexts(kForm12CaptionList, column, &error, QStringLiteral("test"));
    QVERIFY(error.isEmpty());
    // The results window's Label8 and the report window's Label8(1) must read the same text in the
    // same column.
    QCOMPARE(results.value(QStringLiteral("Label8")), texts.value(QStringLiteral("Label8(1)")));
}

void TestLatticeCaptions::tableTooShort()
{
    QStringList lines = QString::fromLatin1(builtLangues()).split(QStringLiteral("\r\n"));
    while (lines.size() > 156)
        lines.removeLast();
    folder->writeLangues(makeLangues(lines));
    QHash<QString, QString> texts;
    const QString error = latticeReportWindowTexts(1, Module1(), &texts);
    // The error must name the Langues table, so the user is told which file is too short.
    QVERIFY2(error.contains(QLatin1String("Langues")), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestLatticeCaptions)
#include "tst_lattice_captions.moc"
