// The lattice report window driven as a user drives it: what it shows in
// each case, the texts it takes from the closed windows of its path,
// printing (no printer here, so PDF files), the method-sheet windows, going
// back and quitting.

#include "tests/support/testsupport.h"

#include "core/program_state.h"
#include "core/results.h"
#include "core/translations.h"
#include "lattice/calc.h"
#include "lattice/form12.h"
#include "lattice/form13.h"

#include "report/model.h"
#include "report/printer.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// One test case's inputs for the record: where the fire is (middle when true, end otherwise), how
// many spans burn, the span lengths in order from L1, and the two stiffnesses K1 and K2.
struct Inputs {
    bool middle;
    int spans;
    QList<double> lengths;
    double k1, k2;
};

// The record as the input and results windows leave it.
void computeRecord(const Inputs& in, double column = 1)
{
    // Every test works on this one shared record. The report window reads its texts and figures
    // from it when it opens, so the record must be filled before any window is opened.
    Module1& m = module1();
    // Picks the language column of the text table. The rows below use 1 for French and 61 for
    // English, and 121 and 181 for the third-language rows of the method-sheet test.
    m.dblLanguageColumn = column;
    m.intWallPerpendicular = 1;
    // Middle and end are always set as opposites, so exactly one of the two fire positions holds.
    m.intFireMiddle = in.middle;
    m.intFireEnd = !in.middle;
    m.intSpansInFire = Integer(in.spans);
    // The roof load is the same for every case; the report shows it as Text4(0)=10000.
    m.dblRoofLoad = 10000;
    // Only the first lengths.size() span fields are written here; any span field after those is
    // not touched by this function.
    double* spans[] = {&m.dblSpanL1, &m.dblSpanL2, &m.dblSpanL3, &m.dblSpanL4, &m.dblSpanL5, &m.dblSpanL6};
    for (int i = 0; i < in.lengths.size(); ++i)
        *spans[i] = in.lengths.at(i);
    m.dblStiffnessK1 = in.k1;
    m.dblStiffnessK2 = in.k2;
    // Fixed captions for the two stiffness rows. The captions test overwrites K1's caption after
    // this call, to show that the window takes the caption from the record.
    m.strCaptionK1 = QStringLiteral("Rigidité équivalente K1");
    m.strCaptionK2 = QStringLiteral("Rigidité équivalente K2");
    m.intInputPictureMiddle = in.middle;
    m.intInputPictureEnd = !in.middle;
    // Runs only after every input above is set, because it derives the results from them. A result
    // that comes out not finite shows up in the windows as "/".
    CalculateLatticeResults(m);
}

} // namespace
// Lets QTest::addColumn<Inputs> and QFETCH carry the struct. The macro sits outside the anonymous
// namespace because it specializes a template at global scope.
Q_DECLARE_METATYPE(Inputs)
namespace {

// The case reused most often. Its Kt is 1e6 * 2e6 / (1e6 + 2e6) ≈ 666666.7, which the report shows
// as 666667.
const Inputs kMiddleTwo = {true, 2, {20000, 25000}, 1000000, 2000000};

} // namespace

// QtTest runs each private slot as a test. A slot ending in _data supplies the rows for the slot
// of the same name, and init and cleanup run around every test function.
class TstForm13 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void captions_data();
    void captions();
    void cases_data();
    void cases();
    void spanRowPlaces_data();
    void spanRowPlaces();
    void openingChangesNoVariable();
    void printsEditedBoxesAsEdited();
    void printsSlashWithoutResults();
    void agreesWithResultsWindowAndPaper_data();
    void agreesWithResultsWindowAndPaper();
    void boxHoldingNoNumberPrintsItsOwnUnit();
    void methodSheet_data();
    void methodSheet();
    void sheetsAreSizableAndKeepTheirPictures();
    void backComputesAnewAndQuitEnds();
    void tableTooShortStopsTheProgram();

private:
    // Also stores the window in form. It returns null when the window does not come up, as the
    // short-table test expects.
    Form13* open();
    QString text(const char* name) const;
    QString press(); // clicks "Imprimer", returns the status text

    // A fresh folder for each test. The numbered PDF files of each print are looked up in it.
    std::unique_ptr<TestFolder> folder;
    // The report window under test. The helpers text() and press() act on it, so it must be set
    // before they are called.
    Form13* form = nullptr;
};

// Runs once before all tests.
void TstForm13::initTestCase()
{
    pinTestLocale();
    // With the default printer ignored, each print goes to a numbered PDF in the test folder, and
    // its path comes back in the status text.
    setIgnoreDefaultPrinter(true);
}

void TstForm13::init()
{
    // Runs before every test function and every data row, so no row inherits the folder or hooks
    // of the one before.
    folder = std::make_unique<TestFolder>();
    installTestHooks();
}

void TstForm13::cleanup()
{
    // Dropped first, because closeEverything below closes the window this pointer names.
    form = nullptr;
    // A test that expects a stop message must clear the list itself, as the short-table test does;
    // otherwise this check fails.
    QCOMPARE(installTestHooks().stops, QStringList());
    QCOMPARE(closeEverything(), QStringList());
    // The folder goes last, after every window is closed.
    folder.reset();
}

Form13* TstForm13::open()
{
    form = openWindow<Form13>();
    return form;
}

// Tries a line edit, then a push button, then a label. Callers pass only names of those three
// kinds of control.
QString TstForm13::text(const char* name) const
{
    QWidget* w = control(form, name);
    if (auto* box = qobject_cast<QLineEdit*>(w))
        return box->text();
    if (auto* button = qobject_cast<QPushButton*>(w))
        return button->text();
    return qobject_cast<QLabel*>(w)->text();
}

// Clicks "Imprimer" and waits on lblPrintStatus. The answer names the PDF written, for example one
// ending in QVR-lattice-report-1.pdf for the first print.
QString TstForm13::press()
{
    clickButton(form, "Command1");
    return waitForPrintAnswer(form, "lblPrintStatus");
}

void TstForm13::captions_data()
{
    QTest::addColumn<double>("column");
    QTest::addColumn<bool>("middle");
    QTest::newRow("French, middle") << 1.0 << true;
    QTest::newRow("English, end") << 61.0 << false;
}

// Own lines, then the texts the closed results, structure-type and input
// windows would show; no window of them comes into being.
void TstForm13::captions()
{
    QFETCH(double, column);
    QFETCH(bool, middle);
    computeRecord({middle, 1, {20000}, 1000000, 2000000}, column);
    // Changed after the results are computed but before opening, so Label8(0) must show this text
    // rather than the one computeRecord set.
    module1().strCaptionK1 = QStringLiteral("first K caption");
    QVERIFY(open());
    // Reads the text table that the window uses, so the expected captions follow whatever lines it
    // holds.
    const Langues table = readLangues().table;
    const QList<QPair<const char*, QString>> expected = {
        {"Command2", table.text(152, column)},
        {"Command3", table.text(153, column)},
        {"Command1", table.text(154, column)},
        {"Command4", table.text(155, column)},
        {"Label1", table.text(156, column)},
        {"Label19(1)", table.text(157, column)},
        {"Label2(1)", table.text(151, column)},
        {"Label4(0)", table.text(143, column)},
        {"Label2(0)", table.text(144, column)},
        {"Label4(1)", table.text(145, column)},
        {"Label3(1)", table.text(146, column)},
        {"Label8(1)", table.joined(147, 2, column)},
        {"Label11", table.text(149, column)},
        {"Label3(0)", table.joined(124, 2, column)},
        {"Label5(0)", table.text(128, column)},
        {"Label6(0)", table.text(132, column)},
        {"Label7(0)", table.text(middle ? 133 : 134, column)},
        {"Label8(0)", QStringLiteral("first K caption")},
        {"Label9(0)", QStringLiteral("Rigidité équivalente K2")},
        {"Label3(2)", QStringLiteral("Kt  (= K1 * K2 / (K1 + K2))")},
    };
    // The control's name is the failure message, so a failing row names its label.
    for (const auto& [name, caption] : expected)
        QVERIFY2(text(name) == caption, name);
    // None of the windows on the path may exist. The captions must therefore come from the record
    // and the table, not from live windows.
    for (const char* window : {"Form10", "Form11", "Form12", "Form4"})
        QVERIFY2(!openWindowByName(QString::fromLatin1(window)), window);
}

void TstForm13::cases_data()
{
    // Each row gives the inputs, the boxes with their expected texts, the controls that must be
    // visible and the controls that must be hidden.
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<QStringList>("texts"); // "<box>=<shown>"
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");

    const QStringList pictures
        = {"Image5", "Image10", "Image11", "Image12", "Image13", "Image14", "Image15", "Image16"};
    // Two burning spans in the middle show both span rows, Kt (Text5(1)=666667) and F2 in
    // Text6(0). The third span row, the message and every extra picture in the list stay hidden.
    QTest::newRow("middle, two spans")
        << kMiddleTwo
        << QStringList{"Text1(0)=2", "Text4(0)=10000", "Text4(1)=1000000", "Text5(0)=2000000",
               "Text5(1)=666667", "Text1(1)=270", "Text2(1)=135", "Text3(1)=290000", "Text6(0)=362500",
               "Text4(2)=290", "Text5(3)=181", "Text6(1)=20000", "Text6(2)=25000"}
        << QStringList{"Label5(1)", "Text6(1)", "Label7(1)", "Label5(2)", "Text6(2)", "Label7(2)",
               "Label9(2)", "Label12(0)", "Label9(1)", "Label12(1)", "Text6(0)", "Label10(1)", "Label5(8)",
               "Label6(6)", "Text5(3)", "Label7(10)", "Image1(1)", "Image6"}
        << QStringList{"Label5(3)", "Text6(3)", "Label7(3)", "Text6(6)", "Label13", "Image2(1)", "Image7",
               "Image8", "Image9", "lblMessage"}
            + pictures;
    // With one span in the middle, F2 is not shown and Text6(0) holds 0.
    QTest::newRow("middle, one span")
        << Inputs{true, 1, {20000}, 1000000, 2000000}
        << QStringList{"Text1(1)=120", "Text2(1)=60", "Text3(1)=290000", "Text4(2)=290", "Text5(3)=145",
               "Text6(0)=0"}
        << QStringList{"Label9(2)", "Text3(1)", "Label5(8)", "Text4(2)", "Label6(6)", "Text5(3)",
               "Label7(10)", "Text6(1)", "Image1(1)", "Image7"}
        << QStringList{"Label12(0)", "Label9(1)", "Label12(1)", "Text6(0)", "Label10(1)", "Label13",
               "Text6(2)", "Image6", "lblMessage"};
    // At the end, K1 is 0, and Text4(1) and Text5(1) hold the figures the window derives, 400000
    // and 333333.
    QTest::newRow("end, one span") << Inputs{false, 1, {20000}, 0, 2000000}
                                   << QStringList{"Text4(1)=400000", "Text5(1)=333333", "Text1(1)=150",
                                          "Text2(1)=30", "Text3(1)=174000", "Text4(2)=87"}
                                   << QStringList{"Label13", "Text4(2)", "Label7(9)", "Label9(2)",
                                          "Image2(1)", "Image8"}
                                   << QStringList{"Label5(8)", "Label6(6)", "Text5(3)", "Label7(10)",
                                          "Label12(0)", "Text6(0)", "Image1(1)", "Image9", "Text6(2)",
                                          "lblMessage"};
    QTest::newRow("end, three spans")
        << Inputs{false, 3, {20000, 25000, 30000}, 0, 2000000}
        << QStringList{"Text1(1)=519", "Text2(1)=156", "Text3(1)=435000", "Text4(2)=218", "Text6(3)=30000"}
        << QStringList{"Label13", "Text6(3)", "Label5(3)", "Image2(1)", "Image9"}
        << QStringList{"Text5(3)", "Text6(0)", "Text6(4)", "Image8", "lblMessage"};
    // K1 = 0 with the fire in the middle gives no result. The result boxes show "/", the message
    // appears and the result sketches stay hidden.
    QTest::newRow("no result: a cold part without stiffness")
        << Inputs{true, 1, {20000}, 0, 2000000}
        << QStringList{"Text1(1)=/", "Text4(2)=/", "Text3(1)=/", "Text5(3)=/", "Text5(1)=/"}
        << QStringList{"lblMessage", "Text1(1)", "Text4(2)"} << QStringList{"Image1(1)", "Image7"};
}

void TstForm13::cases()
{
    QFETCH(Inputs, inputs);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    computeRecord(inputs);
    QVERIFY(open());
    // Makes sure the window is actually shown before visibility is checked.
    QVERIFY(waitForWindow(QStringLiteral("Form13")));
    for (const QString& t : texts) {
        // The box name is the part before the first '='; the expected text is what follows it.
        const QByteArray name = t.section(QLatin1Char('='), 0, 0).toLatin1();
        QCOMPARE(text(name.constData()), t.section(QLatin1Char('='), 1));
    }
    for (const QString& name : shown)
        QVERIFY2(control(form, name)->isVisible(), qPrintable(name));
    for (const QString& name : hidden)
        QVERIFY2(!control(form, name)->isVisible(), qPrintable(name));
    // Boxes stay editable even where they show results, which the later edit tests rely on.
    for (const char* box : {"Text1(0)", "Text6(1)", "Text3(1)", "Text5(3)"})
        QVERIFY(!control<QLineEdit>(form, box)->isReadOnly());
}

// Each span row stands where the design puts it: label, box and unit side
// by side, the rows one after the other in the input block.
void TstForm13::spanRowPlaces_data()
{
    // The rows sit one after another at a fixed step of 2460 twips. The L1 box at x 780 plus 5 ×
    // 2460 gives the L6 box at x 13080, and the labels (360 → 12660) and units (2340 → 14640)
    // follow the same step.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place"); // twips
    QTest::newRow("L1 label") << "Label5(1)" << QRect(360, 2940, 375, 255);
    QTest::newRow("L1 box") << "Text6(1)" << QRect(780, 2880, 1455, 315);
    QTest::newRow("L1 unit") << "Label7(1)" << QRect(2340, 2940, 375, 255);
    QTest::newRow("L2 box") << "Text6(2)" << QRect(3240, 2880, 1455, 315);
    QTest::newRow("L6 label") << "Label5(6)" << QRect(12660, 2940, 375, 255);
    QTest::newRow("L6 box") << "Text6(6)" << QRect(13080, 2880, 1455, 315);
    QTest::newRow("L6 unit") << "Label7(6)" << QRect(14640, 2940, 375, 255);
}

void TstForm13::spanRowPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    // Six spans, so every span row is visible and has a place to compare.
    computeRecord({true, 6, {20000, 21000, 22000, 23000, 24000, 25000}, 1000000, 2000000});
    QVERIFY(open());
    QWidget* row = control(form, name);
    QVERIFY(row->isVisible());
    // twRect converts the design's twips into the widget geometry used here.
    QCOMPARE(row->geometry(), twRect(place.x(), place.y(), place.width(), place.height()));
}

void TstForm13::openingChangesNoVariable()
{
    computeRecord({false, 2, {20000, 25000}, 0, 2000000});
    // A copy taken before opening, so any field the window might write during opening shows up as
    // a difference.
    const Module1 before = module1();
    QVERIFY(open());
    const Module1& after = module1();
    // Still the 1 that computeRecord set.
    QCOMPARE(after.intWallPerpendicular, Integer(1));
    QCOMPARE(after.dblStiffnessK1, before.dblStiffnessK1);
    QCOMPARE(after.dblPushDisplacement1, before.dblPushDisplacement1);
    QCOMPARE(after.dblPullForce1, before.dblPullForce1);
    QCOMPARE(after.intPullPictureEndMulti, before.intPullPictureEndMulti);
    // A box edited keeps its text; nothing else follows it.
    typeInto(form, "Text3(1)", QStringLiteral("1500"));
    // The box keeps the edit, while the record's F1 below stays as it was.
    QCOMPARE(text("Text3(1)"), QStringLiteral("1500"));
    QCOMPARE(module1().dblPullForce1, before.dblPullForce1);
}

// The printout takes the boxes as they stand; the record decides the lines.
void TstForm13::printsEditedBoxesAsEdited()
{
    // French column, two spans. All three edits below are made before the first print, so both
    // PDFs carry them.
    computeRecord(kMiddleTwo);
    QVERIFY(open());
    typeInto(form, "Text3(1)", QStringLiteral("1500"));
    // The spans count is edited to 5, but the printout still lists only L1 and L2. The number of
    // span lines comes from the record, not from this box.
    typeInto(form, "Text1(0)", QStringLiteral("5"));
    typeInto(form, "Text6(2)", QString()); // an emptied span box still gives a whole document
    // Each press writes a new file, numbered -1 then -2, and the window stays open.
    const QString first = press();
    const QString second = press();
    const QString one = folder->filePath(QStringLiteral("QVR-lattice-report-1.pdf"));
    const QString two = folder->filePath(QStringLiteral("QVR-lattice-report-2.pdf"));
    QVERIFY2(first.contains(QDir::toNativeSeparators(one)), qPrintable(first));
    QVERIFY2(second.contains(QDir::toNativeSeparators(two)), qPrintable(second));
    QVERIFY(form->isVisible());

    const QString printed = pdfText(one);
    // Two prints of an unchanged window give the same text.
    QCOMPARE(printed, pdfText(two));
    // Pages are split at form feeds. There are three: inputs, results, and the method sheet.
    const QStringList pages = printed.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QCOMPARE(pages.size(), 3);
    QVERIFY(hasPrintedLine(pages.at(0), QStringLiteral("5 : Nombre de travées en feu")));
    // 20000 mm in the box is printed as 20 m.
    QVERIFY(hasPrintedLine(pages.at(0), QStringLiteral("L1 = 20 m")));
    // The emptied L2 box has no number to convert, so only its own unit, mm, is printed.
    QVERIFY(hasPrintedLine(pages.at(0), QStringLiteral("L2 = mm")));
    QVERIFY(!pages.at(0).contains(QLatin1String("L3")));
    QVERIFY(hasPrintedLine(pages.at(1), QStringLiteral("d1 = 270 mm")));
    // The 1500 typed into the F1 box is printed as 1.5 KN, while F2 keeps its computed 362500 →
    // 362.5 KN.
    QVERIFY(hasPrintedLine(pages.at(1), QStringLiteral("F1 = 1.5 KN")));
    QVERIFY(hasPrintedLine(pages.at(1), QStringLiteral("F2 = 362.5 KN")));
    QVERIFY(hasPrintedLine(pages.at(1), QStringLiteral("d2 = 181 mm")));
    QVERIFY(hasPrintedLine(pages.at(1), QStringLiteral("Made with the Software ZAVO")));
    // The report's own lines write d1, d2 (the method sheet on page 3 has its δ).
    QVERIFY(!pages.at(0).contains(QChar(0x03B4)));
    QVERIFY(!pages.at(1).contains(QChar(0x03B4)));
}

void TstForm13::printsSlashWithoutResults()
{
    // English column, with K1 = 0 in the middle, so there is no result.
    computeRecord({true, 1, {20000}, 0, 2000000}, 61);
    QVERIFY(open());
    press();
    const QString printed = pdfText(folder->filePath(QStringLiteral("QVR-lattice-report-1.pdf")));
    // A "/" is printed with the box's own unit, N, because there is no figure to convert to KN.
    QVERIFY(hasPrintedLine(printed, QStringLiteral("F1 = / N")));
    QVERIFY(hasPrintedLine(printed, QStringLiteral("d1 = / mm")));
    QVERIFY(!printed.contains(QLatin1String("nan")) && !printed.contains(QLatin1String("inf")));
    // Only the first 30 characters are checked, because the message can be printed over two lines.
    QVERIFY(hasPrintedLine(printed, text("lblMessage").left(30)));
}

namespace {

// The result boxes of the results window and, beside each, the report
// window's box that shows the same value.
const char* const kSameValue[][2] = {
    {"Text1", "Text1(1)"},
    {"Text2", "Text2(1)"},
    {"Text3", "Text3(1)"},
    {"Text6", "Text6(0)"},
    {"Text4", "Text4(2)"},
    {"Text5", "Text5(3)"},
};

// A window's text of `name` when it is visible, "-" when it is not.
QString shownText(QWidget* window, const char* name)
{
    // Callers pass only line edits or labels.
    auto* w = control(window, name);
    if (!w->isVisible())
        return QStringLiteral("-");
    if (auto* box = qobject_cast<QLineEdit*>(w))
        return box->text();
    return qobject_cast<QLabel*>(w)->text();
}

} // namespace

void TstForm13::agreesWithResultsWindowAndPaper_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<double>("column");
    // The hidden "-" marks Text5 and Text6 in the end case, and Text6 (F2) in the middle case with
    // one span.
    QTest::addColumn<QStringList>("figures"); // Text1 .. Text6 of the results window, "-" hidden
    QTest::addColumn<QStringList>("printed"); // the result lines of page 2, blanks trimmed
    // The results and report windows of another case are left open first.
    QTest::addColumn<bool>("earlier");

    // End cases show four results and hide the last two. The middle cases show five with one span
    // and all six with two.
    const QStringList none = {"/", "/", "/", "/", "-", "-"};
    const QStringList noneMiddle1 = {"/", "/", "/", "/", "/", "-"};
    const QStringList noneMiddle2 = {"/", "/", "/", "/", "/", "/"};
    // Page 2 prints 290000 N as 290 KN and 362500 as 362.5 KN. Millimetre figures are printed as
    // shown.
    QTest::newRow("middle, two spans")
        << kMiddleTwo << 1.0 << QStringList{"270", "135", "290000", "290", "181", "362500"}
        << QStringList{"d1 = 270 mm", "d2 = 135 mm", "F1 = 290 KN", "F2 = 362.5 KN", "d1 = 290 mm",
               "d2 = 181 mm"}
        << false;
    // Kt is 1e300 / 2e150 = 5e149, which is still finite, so results exist even though the last
    // two figures round to 0.
    QTest::newRow("middle, K1 = K2 = 1e150: large, still numbers")
        << Inputs{true, 2, {20000, 30000}, 1e150, 1e150} << 61.0
        << QStringList{"225", "225", "290000", "0", "0", "435000"}
        << QStringList{"d1 = 225 mm", "d2 = 225 mm", "F1 = 290 KN", "F2 = 435 KN", "d1 = 0 mm", "d2 = 0 mm"}
        << false;
    QTest::newRow("end, one span") << Inputs{false, 1, {20000}, 0, 2000000} << 61.0
                                   << QStringList{"150", "30", "174000", "87", "-", "-"}
                                   << QStringList{"d1 = 150 mm", "d2 = 30 mm", "F = 174 KN", "d = 87 mm"}
                                   << false;
    // End cases print F and d without an index. The middle cases print F1 and, with two spans, F2.
    const QStringList endNone = {"d1 = / mm", "d2 = / mm", "F = / N", "d = / mm"};
    const QStringList middleNone1 = {"d1 = / mm", "d2 = / mm", "F1 = / N", "d1 = / mm", "d2 = / mm"};
    const QStringList middleNone2
        = {"d1 = / mm", "d2 = / mm", "F1 = / N", "F2 = / N", "d1 = / mm", "d2 = / mm"};
    // Only Kt overflows; the results window does not show it, yet has no result either.
    QTest::newRow("end, K2 = 1e308") << Inputs{false, 1, {20000}, 0, 1e308} << 61.0 << none << endNone
                                     << false;
    // The same overflow in the French column must give the same "/".
    QTest::newRow("end, K2 = 1e308, French")
        << Inputs{false, 1, {20000}, 0, 1e308} << 1.0 << none << endNone << false;
    QTest::newRow("end, K2 = 1e-308")
        << Inputs{false, 2, {20000, 25000}, 0, 1e-308} << 1.0 << none << endNone << false;
    QTest::newRow("end, K2 = 0") << Inputs{false, 1, {20000}, 0, 0} << 61.0 << none << endNone << false;
    QTest::newRow("middle, K1 = 1e308")
        << Inputs{true, 2, {20000, 25000}, 1e308, 2000000} << 61.0 << noneMiddle2 << middleNone2 << false;
    QTest::newRow("middle, K2 = 1e308")
        << Inputs{true, 1, {20000}, 1000000, 1e308} << 1.0 << noneMiddle1 << middleNone1 << false;
    QTest::newRow("middle, K1 = 1e-308")
        << Inputs{true, 1, {20000}, 1e-308, 2000000} << 61.0 << noneMiddle1 << middleNone1 << false;
    QTest::newRow("middle, K2 = 1e-308")
        << Inputs{true, 2, {20000, 25000}, 1000000, 1e-308} << 1.0 << noneMiddle2 << middleNone2 << false;
    QTest::newRow("middle, K1 = 0") << Inputs{true, 2, {20000, 25000}, 0, 2000000} << 61.0 << noneMiddle2
                                    << middleNone2 << false;
    QTest::newRow("middle, K2 = 0") << Inputs{true, 1, {20000}, 1000000, 0} << 1.0 << noneMiddle1
                                    << middleNone1 << false;
    // Opens the windows of the middle one-span K2 = 1e308 case first, a case without results,
    // before a case with results.
    QTest::newRow("end, K2 = 1e308, after a case with results")
        << Inputs{false, 1, {20000}, 0, 1e308} << 61.0 << none << endNone << true;
    QTest::newRow("middle, two spans, after a case without results")
        << kMiddleTwo << 1.0 << QStringList{"270", "135", "290000", "290", "181", "362500"}
        << QStringList{"d1 = 270 mm", "d2 = 135 mm", "F1 = 290 KN", "F2 = 362.5 KN", "d1 = 290 mm",
               "d2 = 181 mm"}
        << true;
}

// One decision in three places: the results window, the report window it
// opens and the printout show the same figures, the same "/" and the same
// message, or none.
void TstForm13::agreesWithResultsWindowAndPaper()
{
    QFETCH(Inputs, inputs);
    QFETCH(double, column);
    QFETCH(QStringList, figures);
    QFETCH(QStringList, printed);
    QFETCH(bool, earlier);
    // Leaves open the windows of a case of the opposite kind: a case without results before a row
    // that has results, and kMiddleTwo before one that has none.
    if (earlier) {
        const bool rowHasResults = !figures.contains(QStringLiteral("/"));
        computeRecord(rowHasResults ? Inputs{true, 1, {20000}, 1000000, 1e308} : kMiddleTwo, 61);
        QVERIFY(openWindow<Form12>());
        QVERIFY(openWindow<Form13>());
    }
    // The row's own case replaces the earlier one in the record before the results window is
    // opened again.
    computeRecord(inputs, column);
    QWidget* results = openWindow<Form12>();
    QVERIFY(results);
    QStringList shown;
    // Reads Text1 to Text6 of the results window in order; a hidden box reads "-".
    for (int i = 1; i <= 6; ++i)
        shown << shownText(results, qPrintable(QStringLiteral("Text%1").arg(i)));
    QCOMPARE(shown, figures);
    QStringList same;
    for (const auto& pair : kSameValue)
        same << shownText(results, pair[0]);
    // The results window's no-result label is hidden exactly when there are results, so "-" here
    // means results exist.
    const QString message = shownText(results, "lblNoResult");
    const bool hasResults = message == QLatin1String("-");
    // Checks the row itself: it has a "/" exactly when the results window reports no result.
    QCOMPARE(figures.contains(QStringLiteral("/")), !hasResults);

    // Command3 of the results window opens the report window for the same record.
    clickButton(results, "Command3");
    form = qobject_cast<Form13*>(waitForWindow(QStringLiteral("Form13")));
    QVERIFY(form);
    QStringList report;
    for (const auto& pair : kSameValue)
        report << shownText(form, pair[1]);
    // Each result box of the report window shows what its partner box in the results window shows,
    // including "/" and "-".
    QCOMPARE(report, same);
    QCOMPARE(shownText(form, "lblMessage"), message);
    if (!hasResults)
        QCOMPARE(message, noResultMessage(ResultPath::Lattice, column));
    // Kt shows "/" exactly when there is no result, including the end rows where the results
    // window has no Kt box.
    QCOMPARE(text("Text5(1)") == QLatin1String("/"), !hasResults);
    // Any sketch that is visible must come with results.
    for (const char* sketch : {"Image1(1)", "Image2(1)", "Image6", "Image7", "Image8", "Image9"})
        if (control(form, sketch)->isVisible())
            QVERIFY2(hasResults, sketch);

    // The paper: the result lines of page 2, and whether it says there is no result.
    const auto paper = [this, column](QStringList* page2, bool* saysNoResult) {
        // Builds the printed document without printing it. An empty return means it was built.
        ReportDocument doc;
        QCOMPARE(form->buildReport(&doc), QString());
        QStringList words;
        for (const PrintedLine& line : doc.printedLines()) {
            if (line.page != 2)
                continue;
            // Keeps the page-2 lines whose text starts after exactly nine blanks; these are the
            // result lines compared with the printed column.
            if (line.text().startsWith(QString(9, QLatin1Char(' '))) && line.text().at(9) != QLatin1Char(' '))
                *page2 << line.text().trimmed();
            // Every page-2 line is also collected and joined with blanks, so a message split over
            // two lines still matches.
            words << line.text().trimmed(); // the message is printed on two lines
        }
        *saysNoResult = words.join(QLatin1Char(' ')).contains(noResultMessage(ResultPath::Lattice, column));
    };
    QStringList page2;
    bool saysNoResult = false;
    paper(&page2, &saysNoResult);
    QCOMPARE(page2, printed);
    QCOMPARE(saysNoResult, !hasResults);
    // The record now holds another case, but the window was not shown again. Its document must
    // still print the figures it showed.
    if (earlier) {
        // Another case computed since, this window not shown again: its
        // paper still prints what it shows.
        computeRecord(hasResults ? Inputs{true, 1, {20000}, 1000000, 1e308} : kMiddleTwo, column);
        QStringList again;
        paper(&again, &saysNoResult);
        QCOMPARE(again, printed);
        QCOMPARE(saysNoResult, !hasResults);
    }
}

// A box that holds no number, such as a pasted "12\n34", is printed as it
// stands with the unit of the box, not the converted one.
void TstForm13::boxHoldingNoNumberPrintsItsOwnUnit()
{
    computeRecord(kMiddleTwo);
    QVERIFY(open());
    for (const char* name : {"Text6(1)", "Text3(1)"}) {
        auto* box = control<QLineEdit>(form, name);
        // Set again on every pass, so each box gets the same two-line text.
        QGuiApplication::clipboard()->setText(QStringLiteral("12\n34"));
        // Select all and paste replaces the whole text of the box.
        box->selectAll();
        box->paste();
    }
    // The box shows the line end as a blank, and the printout prints it so.
    ReportDocument doc;
    // Checks the built document before printing, then the PDF after.
    QCOMPARE(form->buildReport(&doc), QString());
    QStringList lines;
    for (const PrintedLine& line : doc.printedLines())
        lines << line.text().trimmed();
    // L1 keeps mm instead of being converted to m, and F1 keeps N instead of KN, because neither
    // box holds a number.
    QVERIFY(lines.contains(QStringLiteral("L1 = 12 34 mm")));
    QVERIFY(lines.contains(QStringLiteral("F1 = 12 34 N")));
    press();
    const QStringList pages = pdfText(folder->filePath(QStringLiteral("QVR-lattice-report-1.pdf")))
                                  .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QCOMPARE(pages.size(), 3);
    QVERIFY(hasPrintedLine(pages.at(0), QStringLiteral("L1 = 12 34 mm")));
    QVERIFY(hasPrintedLine(pages.at(1), QStringLiteral("F1 = 12 34 N")));
}

void TstForm13::methodSheet_data()
{
    QTest::addColumn<double>("column");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("pick"); // the chooser's box, or none
    // Columns 1 and 61 open their sheet directly. Columns 121 and 181 first open the chooser,
    // where Check2 leads to Form14 and Check1 to Form16.
    QTest::newRow("French column") << 1.0 << "Form16"
                                   << "";
    QTest::newRow("English column") << 61.0 << "Form14"
                                    << "";
    QTest::newRow("third language, English") << 121.0 << "Form14"
                                             << "Check2";
    QTest::newRow("third language, Français") << 181.0 << "Form16"
                                              << "Check1";
}

// At most one window of each kind, raised when shown again; the report
// window stays usable, and the sheet outlives it.
void TstForm13::methodSheet()
{
    QFETCH(double, column);
    QFETCH(QString, sheet);
    QFETCH(QString, pick);
    computeRecord(kMiddleTwo, column);
    QVERIFY(open());
    clickButton(form, "Command4");
    if (!pick.isEmpty()) {
        // In the chooser rows, the sheet does not open until a box is picked.
        QWidget* chooser = waitForWindow(QStringLiteral("Form15"));
        QVERIFY(chooser);
        QVERIFY(!openWindowByName(sheet));
        // A second click while the chooser is open must not make a second chooser.
        clickButton(form, "Command4");
        QCOMPARE(visibleWindows().count(QStringLiteral("Form15")), 1);
        // Check1 starts unchecked, so picking it is a real change.
        QVERIFY(!control<QCheckBox>(chooser, "Check1")->isChecked());
        clickMark(chooser, pick.toLatin1().constData());
        // Picking a box closes the chooser and opens the sheet.
        QTRY_VERIFY(!openWindowByName(QStringLiteral("Form15")));
    }
    QWidget* shown = waitForWindow(sheet);
    QVERIFY(shown);
    // Clicking again keeps a single sheet. In the direct rows it returns the same window, raised.
    clickButton(form, "Command4");
    if (pick.isEmpty())
        QCOMPARE(waitForWindow(sheet), shown);
    QCOMPARE(visibleWindows().count(sheet), 1);
    // Printing still works while the sheet is open, and this first print gets file number 1.
    QVERIFY(press().contains(QLatin1String("QVR-lattice-report-1.pdf")));

    // Closing the report window leaves the sheet open and does not end the program.
    form->close();
    QTRY_VERIFY(!openWindowByName(QStringLiteral("Form13")));
    QCOMPARE(openWindowByName(sheet), shown);
    QVERIFY(shown->isVisible());
    QCOMPARE(installTestHooks().ended, 0);
}

// The sheet keeps its natural size and place, the logo its box, whatever
// the window's size.
void TstForm13::sheetsAreSizableAndKeepTheirPictures()
{
    struct Sheet {
        const char* window;
        const char* picture;
        QRect place;
        QSize natural;
    };
    // Each sheet's picture keeps its place and natural size. The logo in both windows is 607 by
    // 272.
    const Sheet sheets[] = {
        {"Form16", "Image1", QRect(8, 0, 704, 784), QSize(704, 784)},
        {"Form14", "Picture", QRect(0, 0, 867, 878), QSize(867, 878)},
    };
    for (const Sheet& s : sheets) {
        // The French column opens Form16 and the English column opens Form14.
        computeRecord(kMiddleTwo, qstrcmp(s.window, "Form16") == 0 ? 1 : 61);
        QVERIFY(open());
        clickButton(form, "Command4");
        QWidget* window = waitForWindow(QString::fromLatin1(s.window));
        QVERIFY(window);
        // Both title-bar buttons exist, and minimum size differs from maximum size, so the window
        // can be resized.
        QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(window->minimumSize() != window->maximumSize());
        auto* sheet = control<QLabel>(window, s.picture);
        auto* logo = control<QLabel>(window, "Image2");
        QCOMPARE(sheet->pixmap().size(), s.natural);
        const QRect logoPlace = logo->geometry();
        // Halved first and then maximized, so the picture and logo are checked after both a shrink
        // and a growth.
        window->resize(window->width() / 2, window->height() / 2);
        window->showMaximized();
        QCOMPARE(sheet->geometry().topLeft(), s.place.topLeft());
        QCOMPARE(sheet->pixmap().size(), s.natural);
        QCOMPARE(logo->geometry(), logoPlace);
        QCOMPARE(logo->pixmap().size(), QSize(607, 272));
        // Each pass starts from a fresh report window and sheet.
        closeEverything();
    }
}

void TstForm13::backComputesAnewAndQuitEnds()
{
    computeRecord(kMiddleTwo);
    QVERIFY(open());
    // Edits a result box so the reopened window can show it was reset.
    typeInto(form, "Text1(1)", QStringLiteral("edited"));
    module1().dblPushDisplacement1 = 0; // the results window computes it again
    // Command2 goes back to the results window, which computes the record again and closes the
    // report window.
    clickButton(form, "Command2");
    QVERIFY(waitForWindow(QStringLiteral("Form12")));
    QTRY_VERIFY(!openWindowByName(QStringLiteral("Form13")));
    // After the recompute, d1 is 270 again, neither the edited text nor the 0 set above.
    QVERIFY(open());
    QCOMPARE(text("Text1(1)"), QStringLiteral("270"));

    // In the report window, Command3 ends the program: the end count becomes 1 and no window is
    // left visible.
    clickButton(form, "Command3");
    QCOMPARE(installTestHooks().ended, 1);
    QVERIFY(visibleWindows().isEmpty());
}

// The window reads the table up to its own line 157: one line less stops the
// program with a message and leaves no report window behind.
void TstForm13::tableTooShortStopsTheProgram()
{
    for (int lines : {156, 157}) {
        // Keeps the first lines of the built table, split at CRLF, and writes them to the test
        // folder for the window to read.
        QStringList table = QString::fromLatin1(builtLangues()).split(QStringLiteral("\r\n"));
        while (table.size() > lines)
            table.removeLast();
        folder->writeLangues(makeLangues(table));
        computeRecord(kMiddleTwo);
        const bool stops = lines < 157;
        // On a stop, open returns null and no Form13 window is left.
        QCOMPARE(open() != nullptr, !stops);
        QCOMPARE(installTestHooks().stops.size(), stops ? 1 : 0);
        QCOMPARE(openWindowByName(QStringLiteral("Form13")) != nullptr, !stops);
        // Clears the expected stop so that cleanup's empty-list check and the next pass start from
        // none.
        installTestHooks().stops.clear();
        QCOMPARE(closeEverything(), QStringList());
    }
}

// Creates the application and runs every private slot. The moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TstForm13)
#include "tst_form13.moc"
