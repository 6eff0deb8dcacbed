// The lattice cases: which case a record is in, what the results and report
// windows show of it, and how a result that is not a number is shown.

#include "core/results.h"
#include "core/program_state.h"
#include "lattice/calc.h"
#include "lattice/cases.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <set>
#include <string>

namespace {

Module1 record(Integer middle, Integer end, Integer n, Integer parallel = 0)
{
    Module1 m;
    m.intWallParallel = parallel;
    m.intWallPerpendicular = parallel ? 0 : 1;
    m.intFireMiddle = middle;
    m.intFireEnd = end;
    m.intSpansInFire = n;
    return m;
}

// The controls visible after a fill: those hidden at its start, then the
// case's own shown and hidden, sketches included; sorted, blank-separated.
QString visibleAfter(
    const std::vector<const char*>& hiddenAtStart, const LatticeLayout& l, std::set<std::string> visible)
{
    for (const char* c : hiddenAtStart)
        visible.erase(c);
    for (const char* c : l.shown)
        visible.insert(c);
    for (const char* c : l.hidden)
        visible.erase(c);
    for (const char* sketch : {l.pushSketch, l.pullSketch})
        if (sketch)
            visible.insert(sketch);
    QStringList out;
    for (const std::string& s : visible)
        out.append(QString::fromStdString(s));
    return out.join(QLatin1Char(' '));
}

QString boxes(const LatticeLayout& l)
{
    QStringList out;
    for (const LatticeResultBox& b : l.boxes)
        out.append(QString::fromLatin1(b.control) + (b.shown ? QString() : QStringLiteral("(hidden)")));
    return out.join(QLatin1Char(' '));
}

} // namespace

class TestLatticeCases : public QObject {
    Q_OBJECT
private slots:
    void caseOfTheRecord_data();
    void caseOfTheRecord();
    void resultsWindowShows_data();
    void resultsWindowShows();
    void reportWindowShows_data();
    void reportWindowShows();
    void bothWindowsShowTheSamePullSketch();
    void resultNotANumber();
};

void TestLatticeCases::caseOfTheRecord_data()
{
    QTest::addColumn<Module1>("m");
    QTest::addColumn<int>("expected");
    QTest::newRow("parallel wall, middle") << record(1, 0, 2, 1) << int(LatticeCase::ParallelWall);
    QTest::newRow("middle, n 1") << record(1, 0, 1) << int(LatticeCase::MiddleOneSpan);
    QTest::newRow("middle, n 2") << record(1, 0, 2) << int(LatticeCase::MiddleSpans);
    QTest::newRow("middle, n 7") << record(1, 0, 7) << int(LatticeCase::MiddleSpans);
    QTest::newRow("middle, n 0") << record(1, 0, 0) << int(LatticeCase::MiddleNoSpan);
    QTest::newRow("middle, n -1") << record(1, 0, -1) << int(LatticeCase::MiddleNoSpan);
    QTest::newRow("both flags: middle") << record(1, 1, 1) << int(LatticeCase::MiddleOneSpan);
    QTest::newRow("end, n 1") << record(0, 1, 1) << int(LatticeCase::EndOneSpan);
    QTest::newRow("end, n 6") << record(0, 1, 6) << int(LatticeCase::EndSpans);
    QTest::newRow("end, n -32768") << record(0, 1, -32768) << int(LatticeCase::EndNoSpan);
    QTest::newRow("middle flag 2, end 1") << record(2, 1, 1) << int(LatticeCase::EndOneSpan);
    QTest::newRow("neither") << record(0, 0, 2) << int(LatticeCase::NoPosition);
}

void TestLatticeCases::caseOfTheRecord()
{
    QFETCH(Module1, m);
    QFETCH(int, expected);
    QCOMPARE(int(latticeCase(m)), expected);
}

void TestLatticeCases::resultsWindowShows_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("visible");
    QTest::addColumn<QString>("filled");
    QTest::newRow("middle, n 1") << int(LatticeCase::MiddleOneSpan)
                                 << "Image1 Image7 Label5(1) Label6(1) Label7(3) Label9(0) Text5"
                                 << "Text3 Text4 Text5 Text1 Text2";
    QTest::newRow("middle, n 2")
        << int(LatticeCase::MiddleSpans)
        << "Image1 Image6 Label10(1) Label12(0) Label12(1) Label5(1) Label6(1) Label7(3) Label9(0) "
           "Label9(1) Text5 Text6"
        << "Text3 Text6 Text4 Text5 Text1 Text2";
    QTest::newRow("middle, n 0") << int(LatticeCase::MiddleNoSpan) << "Image1 Label13 Label9(0)"
                                 << "Text1 Text2";
    QTest::newRow("end, n 1") << int(LatticeCase::EndOneSpan) << "Image2 Image8 Label13 Label9(0)"
                              << "Text1 Text2 Text3 Text4";
    QTest::newRow("end, n 3") << int(LatticeCase::EndSpans) << "Image2 Image9 Label13 Label9(0)"
                              << "Text1 Text2 Text3 Text4";
    QTest::newRow("end, n 0") << int(LatticeCase::EndNoSpan) << "Image2 Label13 Label9(0)"
                              << "Text1 Text2 Text3 Text4";
    QTest::newRow("neither") << int(LatticeCase::NoPosition) << "Label13 Label9(0)"
                             << "";
}

void TestLatticeCases::resultsWindowShows()
{
    QFETCH(int, which);
    QFETCH(QString, visible);
    QFETCH(QString, filled);
    // The controls the fill decides on, plus two that are always shown.
    std::set<std::string> all(kForm12HiddenAtStart.begin(), kForm12HiddenAtStart.end());
    all.insert({"Label13", "Label9(0)"});
    const LatticeLayout l = latticeResultsLayout(LatticeCase(which));
    QCOMPARE(visibleAfter(kForm12HiddenAtStart, l, all), visible);
    QCOMPARE(boxes(l), filled);
}

void TestLatticeCases::reportWindowShows_data()
{
    QTest::addColumn<Module1>("m");
    QTest::addColumn<QString>("visible");
    QTest::addColumn<QString>("filled");
    Module1 middle2 = record(1, 0, 2);
    middle2.intPushPictureMiddle = 1;
    middle2.intPullPictureMiddleMulti = 1;
    QTest::newRow("middle, n 2")
        << middle2
        << "Image1(1) Image6 Label10(1) Label12(0) Label12(1) Label5(8) Label6(6) Label7(10) "
           "Label9(1) Text5(3) Text6(0)"
        << "Text5(1) Text1(1) Text2(1) Text4(2) Text5(3) Text3(1) Text6(0)";
    Module1 middle1 = record(1, 0, 1);
    middle1.intPushPictureMiddle = 1;
    middle1.intPullPictureMiddleSingle = 1;
    QTest::newRow("middle, n 1") << middle1 << "Image1(1) Image7 Label5(8) Label6(6) Label7(10) Text5(3)"
                                 << "Text5(1) Text1(1) Text2(1) Text4(2) Text5(3) Text3(1) Text6(0)(hidden)";
    // n 0 keeps the pull flags of an earlier calculation: their sketch shows.
    Module1 middle0 = record(1, 0, 0);
    middle0.intPushPictureMiddle = 1;
    middle0.intPullPictureEndMulti = 1;
    QTest::newRow("middle, n 0, an old pull flag")
        << middle0 << "Image1(1) Image9 Label13"
        << "Text5(1) Text1(1) Text2(1) Text4(2) Text5(3)(hidden) Text3(1) Text6(0)(hidden)";
    Module1 end1 = record(0, 1, 1);
    end1.intPushPictureEnd = 1;
    end1.intPullPictureEndSingle = 1;
    QTest::newRow("end, n 1") << end1 << "Image2(1) Image8 Label13"
                              << "Text5(1) Text1(1) Text2(1) Text4(2) Text5(3)(hidden) Text3(1) "
                                 "Text6(0)(hidden)";
    // The flags are tested in their order: push middle before end, the pull
    // flags middle multi, middle single, end single, end multi.
    Module1 allFlags = record(0, 1, 3);
    allFlags.intPushPictureMiddle = allFlags.intPushPictureEnd = 1;
    allFlags.intPullPictureMiddleSingle = allFlags.intPullPictureEndSingle = 1;
    allFlags.intPullPictureEndMulti = 1;
    QTest::newRow("several flags") << allFlags << "Image1(1) Image7 Label13"
                                   << "Text5(1) Text1(1) Text2(1) Text4(2) Text5(3)(hidden) "
                                      "Text3(1) Text6(0)(hidden)";
    QTest::newRow("no flag") << record(0, 0, 1) << "Label13"
                             << "Text5(1) Text1(1) Text2(1) Text4(2) Text5(3)(hidden) Text3(1) "
                                "Text6(0)(hidden)";
}

void TestLatticeCases::reportWindowShows()
{
    QFETCH(Module1, m);
    QFETCH(QString, visible);
    QFETCH(QString, filled);
    std::set<std::string> all(kForm13HiddenAtStart.begin(), kForm13HiddenAtStart.end());
    all.insert("Label13");
    const LatticeLayout l = latticeReportLayout(m);
    QCOMPARE(visibleAfter(kForm13HiddenAtStart, l, all), visible);
    QCOMPARE(boxes(l), filled);
}

void TestLatticeCases::bothWindowsShowTheSamePullSketch()
{
    // After a calculation with spans in fire, the report window's choice by
    // the flags meets the results window's choice by case.
    for (Integer middle : std::initializer_list<Integer>{0, 1}) {
        for (Integer n : std::initializer_list<Integer>{1, 2, 6}) {
            Module1 m = record(middle, 1 - middle, n);
            m.dblRoofLoad = 10000;
            m.dblSpanL1 = m.dblSpanL2 = m.dblSpanL6 = 20000;
            m.dblStiffnessK1 = 1e6;
            m.dblStiffnessK2 = 2e6;
            CalculateLatticeResults(m);
            const LatticeLayout results = latticeResultsLayout(latticeCase(m));
            const LatticeLayout report = latticeReportLayout(m);
            QCOMPARE(QString::fromLatin1(report.pullSketch), QString::fromLatin1(results.pullSketch));
            QCOMPARE(QString::fromLatin1(report.pushSketch),
                QString::fromLatin1(results.pushSketch) + QStringLiteral("(1)"));
            QVERIFY(latticeHasResults(m));
        }
    }
}

void TestLatticeCases::resultNotANumber()
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QCOMPARE(resultText(inf, 0, QLocale::c()), QStringLiteral("/"));
    QCOMPARE(resultText(-inf, 0, QLocale::c()), QStringLiteral("/"));
    QCOMPARE(resultText(nan, 0, QLocale::c()), QStringLiteral("/"));
    QCOMPARE(resultText(181.25, 0, QLocale::c()), QStringLiteral("181"));
    QCOMPARE(resultText(-0.4, 0, QLocale::c()), QStringLiteral("0"));
    QCOMPARE(resultText(1234.5, 1, QLocale(QLocale::French)), QStringLiteral("1234,5"));

    QVERIFY(noResultMessage(ResultPath::Lattice, 1).startsWith(QStringLiteral("Ces données")));
    QVERIFY(
        noResultMessage(ResultPath::Lattice, 61).startsWith(QStringLiteral("These inputs give no result")));
    QCOMPARE(noResultMessage(ResultPath::Lattice, 121), noResultMessage(ResultPath::Lattice, 61));

    // K1 = 0 in the middle: the pull displacement at the first end is infinite
    // and the push displacements are not numbers.
    Module1 m = record(1, 0, 1);
    m.dblRoofLoad = 10000;
    m.dblSpanL1 = 20000;
    m.dblStiffnessK2 = 2e6;
    CalculateLatticeResults(m);
    QVERIFY(std::isinf(m.dblPullDisplacement1));
    QVERIFY(std::isnan(m.dblPushDisplacement1));
    QVERIFY(!latticeHasResults(m));

    // A value the case does not show does not count: F2 of a middle
    // compartment of one span is filled but hidden in the report window.
    Module1 one = record(1, 0, 1);
    one.dblPullForce2 = nan;
    QVERIFY(latticeHasResults(one));
    one.intSpansInFire = 2;
    QVERIFY(!latticeHasResults(one));

    // An end compartment with K2 = 0: no stiffness beside the fire.
    Module1 end = record(0, 1, 2);
    end.dblRoofLoad = 10000;
    end.dblSpanL1 = end.dblSpanL2 = 20000;
    CalculateLatticeResults(end);
    QVERIFY(!latticeHasResults(end));

    // An end compartment with K2 = 1e308: the push and pull figures are
    // numbers, but Kt, which only the report window shows, overflows. The
    // case has no results, in the results window as well.
    Module1 stiff = record(0, 1, 1);
    stiff.dblRoofLoad = 10000;
    stiff.dblSpanL1 = 20000;
    stiff.dblStiffnessK2 = 1e308;
    CalculateLatticeResults(stiff);
    QVERIFY(std::isfinite(stiff.dblPullDisplacement1) && std::isfinite(stiff.dblPushDisplacement1));
    QVERIFY(std::isinf(stiff.dblEquivalentStiffness));
    QVERIFY(!latticeHasResults(stiff));
}

QTEST_GUILESS_MAIN(TestLatticeCases)
#include "tst_lattice_cases.moc"
