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

const Caption* find(CaptionList list, const char* control)
{
    for (const Caption& c : list)
        if (qstrcmp(c.control, control) == 0)
            return &c;
    return nullptr;
}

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
    std::unique_ptr<TestFolder> folder;
    Langues table;
};

void TestLatticeCaptions::init()
{
    folder = std::make_unique<TestFolder>();
    const LanguesRead read = readLangues();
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
    QCOMPARE(linesOf(kForm11Captions), range(127, 142, {130}));
    QCOMPARE(lastLineOf(kForm11Captions), 142);
    QCOMPARE(linesOf(kForm12Captions), range(143, 153));
    QCOMPARE(linesOf(kForm13Captions), range(152, 157));
    for (const CaptionList list : {kForm11Captions, kForm12Captions, kForm13Captions}) {
        std::set<QByteArray> names;
        int lines = 0;
        for (const Caption& c : list) {
            QVERIFY2(names.insert(c.control).second, c.control); // one entry per control
            lines += c.count;
        }
        QCOMPARE(lines, int(linesOf(list).size())); // no line given to two controls
    }
}

void TestLatticeCaptions::takenTextsAreTheClosedWindowsOwn()
{
    struct Taken {
        const char* control;
        CaptionList window;
        const char* from;
    };
    const Taken taken[] = {
        {"Label2(1)", kForm12Captions, "Command3"},
        {"Label4(0)", kForm12Captions, "Label1"},
        {"Label2(0)", kForm12Captions, "Label2"},
        {"Label4(1)", kForm12Captions, "Label4"},
        {"Label3(1)", kForm12Captions, "Label3"},
        {"Label8(1)", kForm12Captions, "Label8"},
        {"Label11", kForm12Captions, "Label11"},
        {"Label3(0)", kForm10Captions, "Check2"},
        {"Label5(0)", kForm11Captions, "Label1(1)"},
        {"Label6(0)", kForm11Captions, "Check1"},
    };
    QCOMPARE(int(kForm13TakenCaptions.size()), int(std::size(taken)));
    for (const Taken& t : taken) {
        const Caption* own = find(kForm13TakenCaptions, t.control);
        const Caption* source = find(t.window, t.from);
        QVERIFY2(own && source, t.control);
        QVERIFY2(own->line == source->line && own->count == source->count, t.control);
    }
    const Caption* option1 = find(kForm11Captions, "Option1");
    const Caption* option2 = find(kForm11Captions, "Option2");
    QCOMPARE(kForm13MiddleCaption.line, option1->line);
    QCOMPARE(kForm13EndCaption.line, option2->line);
    // The solid-web report window's title.
    QCOMPARE(find(kForm4TitleCaptions, "Label2")->line, 54);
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
    m.strCaptionK1 = QStringLiteral("K1 as the input window kept it");
    m.strCaptionK2 = QStringLiteral("K2 as the input window kept it");

    QHash<QString, QString> texts;
    QCOMPARE(latticeReportWindowTexts(column, m, &texts), QString());
    QCOMPARE(texts.value(QStringLiteral("Command1")), table.text(154, column));
    QCOMPARE(texts.value(QStringLiteral("Label19(1)")), table.text(157, column));
    QCOMPARE(texts.value(QStringLiteral("Label2(1)")), table.text(151, column));
    QCOMPARE(texts.value(QStringLiteral("Label8(1)")), table.joined(147, 2, column));
    QCOMPARE(texts.value(QStringLiteral("Label3(0)")), table.joined(124, 2, column));
    QCOMPARE(texts.value(QStringLiteral("Label6(0)")), table.text(132, column));
    QCOMPARE(texts.value(QStringLiteral("Label8(0)")), m.strCaptionK1);
    QCOMPARE(texts.value(QStringLiteral("Label9(0)")), m.strCaptionK2);
    QCOMPARE(texts.contains(QStringLiteral("Label7(0)")), positionLine != 0);
    if (positionLine)
        QCOMPARE(texts.value(QStringLiteral("Label7(0)")), table.text(positionLine, column));
    QVERIFY(!texts.value(QStringLiteral("Label1")).isEmpty());

    // The closed results window supplies its texts in the same column.
    QString error;
    const auto results = closedWindowTexts(kForm12Captions, column, &error, QStringLiteral("test"));
    QVERIFY(error.isEmpty());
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
    QVERIFY2(error.contains(QLatin1String("Langues")), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestLatticeCaptions)
#include "tst_lattice_captions.moc"
