// The solid-web input window driven headless by control name: opening and
// its resets, texts, the section frames, the value boxes, the wall boxes and
// position buttons, the Next rule, refusals, warnings, bad section tables
// and navigation.

#include "tests/support/testsupport.h"

#include "core/translations.h"
#include "core/program_state.h"
#include "core/paths.h"
#include "shell/numberbox.h"
#include "shell/window.h"
#include "solidweb/form2.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <memory>

namespace {

// Pads a section name with trailing spaces to 15 characters, the form in which the lists hold
// their entries. For example, "TEST 100" (8 characters) gains 7 spaces. A name that is already 15
// characters long, such as "ABCDEFGHIJKLMNO", comes back unchanged. leftJustified does not cut
// longer names, because its truncate flag is left false.
QString pad(const QString& s)
{
    return s.leftJustified(15, QLatin1Char(' '));
}

} // namespace

// Qt Test class for the solid-web window Form2. Qt Test runs each private slot as a test, with
// init before it and cleanup after it. Each slot ending in _data supplies rows to the slot of the
// same name without the suffix. The tests drive the window through runSteps, control<> lookups and
// simulated keys and clicks. They then read the shared Module1 record through module1() to see
// what the window stored.
class TestForm2 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opening_data();
    void opening();
    void texts_data();
    void texts();
    void sectionPick_data();
    void sectionPick();
    void unusablePick_data();
    void unusablePick();
    void pickShownWithDecimalComma();
    void typeChanges();
    void keptDimensionTexts();
    void typeDoesNotEvaluateNext();
    void spanAndSlope_data();
    void spanAndSlope();
    void spanKeystrokes();
    void counts_data();
    void counts();
    void refusals_data();
    void refusals();
    void refusedTextLeavesOnFocusOut_data();
    void refusedTextLeavesOnFocusOut();
    void numberValidator_data();
    void numberValidator();
    void warnings_data();
    void warnings();
    void wallBoxes_data();
    void wallBoxes();
    void positionButtons_data();
    void positionButtons();
    void nextRule_data();
    void nextRule();
    void laterVisit_data();
    void laterVisit();
    void badTables_data();
    void badTables();
    void bothTablesAtFault();
    void tableGoneAfterListing();
    void navigation_data();
    void navigation();
    void throughTheChain();

private:
    QWidget* open();
    void useFixtureTables();
    void run(const QStringList& steps);
    void fillAll();

    // A fresh TestFolder for each test, made in init and dropped in cleanup. texts() writes its
    // own language table into it.
    std::unique_ptr<TestFolder> folder;
    // A temporary directory holding copies of the section tables. The program folder points at it
    // during a test, so a test may delete or replace a table without touching the fixture files.
    std::unique_ptr<QTemporaryDir> tables;
    // The window under test. This is a plain pointer that the test does not own; it is set by
    // open() or waitForWindow and cleared in cleanup once every window is closed.
    QWidget* form = nullptr;
};

// Runs once before all tests: fixes the locale and installs the program hooks that later tests
// query through installTestHooks().
void TestForm2::initTestCase()
{
    pinTestLocale();
    installTestHooks();
}

// Before each test: a new folder and fresh copies of the tables, so that one test's deletions
// never reach the next.
void TestForm2::init()
{
    folder = std::make_unique<TestFolder>();
    useFixtureTables();
}

// After each test. closeEverything's list must be empty or the test fails. The locale goes back to
// C because some rows set a default locale or a decimal comma. The folder and the tables are then
// dropped, and the program folder points back at the application directory, which the temporary
// one no longer shadows.
void TestForm2::cleanup()
{
    QCOMPARE(closeEverything(), QStringList());
    form = nullptr;
    useCLocale();
    folder.reset();
    tables.reset();
    setProgramFolder(QStringLiteral(APP_DIR));
}

// hegeom.dat: two sections; ipegeom.dat: the edge cases; american.dat: the shipped table.
void TestForm2::useFixtureTables()
{
    // Each call replaces the previous temporary directory, and with it any tables a test removed
    // or turned into folders.
    tables = std::make_unique<QTemporaryDir>();
    const QString data = QStringLiteral(TEST_DATA_DIR "/sections/");
    QFile::copy(data + "two_records.dat", tables->filePath("hegeom.dat"));
    QFile::copy(data + "edge.dat", tables->filePath("ipegeom.dat"));
    QFile::copy(QStringLiteral(APP_DIR "/american.dat"), tables->filePath("american.dat"));
    // Points the program at the copies only after they exist, so the window reads hegeom.dat,
    // ipegeom.dat and american.dat from the temporary directory.
    setProgramFolder(tables->path());
}

// Opens Form2 as if arriving from the earlier windows. It takes the first language name of the
// language table and language column 1 (the first field of each line), then stores and returns the
// window. A test can therefore write QVERIFY(open()).
QWidget* TestForm2::open()
{
    // As the start window and the introduction leave it.
    const LanguesRead read = readLangues();
    module1().strLanguage = read.table.languageNames().value(0);
    module1().dblLanguageColumn = 1;
    form = openWindow<Form2>();
    return form;
}

// The user's steps (runSteps); "all" enters every value the calculation needs.
void TestForm2::run(const QStringList& steps)
{
    // Steps run one at a time and in order, so "all" may sit between ordinary steps. fillAll calls
    // run again with plain steps only, so the expansion goes one level deep.
    for (const QString& step : steps) {
        if (step == QLatin1String("all"))
            fillAll();
        else
            runSteps(form, {step});
    }
}

void TestForm2::fillAll()
{
    // Every input the Next rule needs. HE sections are used: TEST 100 for the column and TEST 200
    // for the beam. Check1 is the wall box and Option1 the position. The span is 20000, the height
    // 6000, the rise 1000 and the roof load 5000, with counts of 2, 1 and 1. The "everything" row
    // of nextRule shows that these steps enable Next.
    run({"pick:cboType=HE", "pick:cboProfile=" + pad("TEST 100"), "pick:cboTypeBeam=HE",
        "pick:cboProfileBeam=" + pad("TEST 200"), "click:Check1", "click:Option1", "txtLenght=20000",
        "txtHeight=6000", "Text1=1000", "Text7=5000", "Text4=2", "Text5=1", "Text6=1"});
}

// ---------------------------------------------------------------------------

void TestForm2::opening_data()
{
    // Span and height left in the record: metres by an earlier visit, mm by
    // the single-frame window.
    QTest::addColumn<double>("spanLeft");
    // Two starting records: one with span and height in metres and one in millimetres. The opening
    // must clear both alike.
    QTest::addColumn<double>("heightLeft");
    QTest::newRow("after a solid-web visit") << 12.0 << 5.0;
    QTest::newRow("after the single portal frame window") << 12000.0 << 5000.0;
}

void TestForm2::opening()
{
    // Every field the opening is expected to reset is first given a non-zero value. The checks
    // after open() then show that each one was cleared rather than merely left at zero.
    QFETCH(double, spanLeft);
    QFETCH(double, heightLeft);
    Module1& m = module1();
    m.dblSpanLength = spanLeft;
    m.dblPortalHeight = heightLeft;
    // A chained assignment that sets all three entered-markers to 3.
    m.intRidgeRiseEntered = m.intSpansLeftEntered = m.intSpansRightEntered = 3;
    m.dblInertiaColumn = 5;
    m.dblCLeft = 1;
    m.dblCRight = 2;
    m.dblRidgeRise = 1.5;
    m.dblRoofLoad = 100;
    m.dblInertiaBeamTable = 700;
    m.intWallPerpendicular = 1;
    // open() builds the window; waitForWindow then confirms that it is registered and shown under
    // the name "Form2".
    QVERIFY(open());
    QVERIFY(waitForWindow(QStringLiteral("Form2")));

    QCOMPARE(m.intRidgeRiseEntered, Integer(0));
    QCOMPARE(m.intSpansLeftEntered, Integer(0));
    QCOMPARE(m.intSpansRightEntered, Integer(0));
    QCOMPARE(m.dblInertiaColumn, 0.0);
    QCOMPARE(m.dblCLeft, 0.0);
    QCOMPARE(m.dblCRight, 0.0);
    // The inputs are what the empty boxes and lists show: none is given,
    // whichever window wrote them last.
    QCOMPARE(m.dblSpanLength, 0.0);
    QCOMPARE(m.dblPortalHeight, 0.0);
    QCOMPARE(m.dblRidgeRise, 0.0);
    QCOMPARE(m.dblRoofLoad, 0.0);
    QCOMPARE(m.dblInertiaBeamTable, 0.0);
    QCOMPARE(m.intWallPerpendicular, Integer(0));

    // Size and places are compared in twips converted by tw/twRect, so the layout is checked
    // against the designed figures.
    QCOMPARE(form->size(), QSize(tw(15240), tw(10005)));
    QCOMPARE(form->windowTitle(), QStringLiteral("QVR"));
    const QStringList shown = {"Image3", "Label1", "Label2", "Label5", "fraProfile", "Frame1", "cboType",
        "cboTypeBeam", "cboProfile", "cboProfileBeam", "Check1", "Check2", "Option1", "Option2", "Label14",
        "Text7", "Label8", "Image1", "txtLenght", "txtHeight", "Text1", "Text4", "Text5", "Text6", "Text2",
        "Text9", "cmdNext", "cmdMainmenu", "cmdQuit", "lblProfile(0)", "lblProfile(34)", "lblProfile(21)",
        "lblProfile(35)", "Label17(0)", "Label9(1)"};
    // The name is passed as the failure message, so a hidden control is named in the test output.
    for (const QString& name : shown)
        QVERIFY2(control<QWidget>(form, name)->isVisible(), qPrintable(name));
    // All ten dimension boxes, txtProfile(0) to txtProfile(9), are visible on opening, before any
    // type is chosen in either frame.
    for (int i = 0; i < 10; ++i)
        QVERIFY(control<QLineEdit>(form, QStringLiteral("txtProfile(%1)").arg(i))->isVisible());
    // The two limit warnings and the table message start hidden.
    for (const char* name : {"lblSpanWarning", "lblHeightWarning", "lblTableMessage"})
        QVERIFY2(!control<QWidget>(form, name)->isVisible(), name);

    QVERIFY(!control<QPushButton>(form, "cmdNext")->isEnabled());
    QVERIFY(!control<QCheckBox>(form, "Check1")->isChecked());
    QVERIFY(!control<QCheckBox>(form, "Check2")->isChecked());
    QVERIFY(!control<QRadioButton>(form, "Option1")->isChecked());
    QVERIFY(!control<QRadioButton>(form, "Option2")->isChecked());
    // Both type lists hold the same four types in this order, with none chosen; currentIndex is
    // -1.
    for (const char* name : {"cboType", "cboTypeBeam"}) {
        auto* list = control<QComboBox>(form, name);
        QCOMPARE(list->currentIndex(), -1);
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        QCOMPARE(items, (QStringList{"HE", "IPE", "AMERICAN", "USER"}));
    }
    // The profile lists start empty but enabled. Choosing USER later disables them, which
    // typeChanges checks.
    for (const char* name : {"cboProfile", "cboProfileBeam"}) {
        QCOMPARE(control<QComboBox>(form, name)->count(), 0);
        QVERIFY(control<QComboBox>(form, name)->isEnabled());
    }
    // Places as designed (twips inside the window or its frame).
    QCOMPARE(control<QWidget>(form, "txtLenght")->geometry(), twRect(3120, 8760, 1095, 285));
    QCOMPARE(control<QWidget>(form, "Frame1")->geometry(), twRect(4080, 3240, 3615, 3495));
    QCOMPARE(control<QWidget>(form, "txtProfile(6)")->geometry(), twRect(2280, 1800, 735, 300));
    QCOMPARE(control<QWidget>(form, "cmdNext")->geometry(), twRect(12720, 7560, 1695, 495));
    QCOMPARE(control<QWidget>(form, "Image1")->geometry(), twRect(360, 6960, 6225, 1620));
}

void TestForm2::texts_data()
{
    // headerLine is the line of the language file that holds the language names; the column texts
    // count from it. language picks the column read.
    QTest::addColumn<int>("headerLine");
    QTest::addColumn<int>("language"); // 0 French, 1 English
    QTest::newRow("header on line 1, French") << 1 << 0;
    QTest::newRow("header on line 1, English") << 1 << 1;
    QTest::newRow("header on line 3, English") << 3 << 1;
}

// Each text comes from its line counted from the header; the English field
// is the last on its line, so it reads without padding.
void TestForm2::texts()
{
    // Builds a language file: headerLine−1 junk lines, then a header whose French name is padded
    // to 60 characters before "ENGLISH   ", then thirty lines of the form F<k> padded to 60
    // followed by E<k>.
    QFETCH(int, headerLine);
    QFETCH(int, language);
    QStringList lines;
    for (int i = 1; i < headerLine; ++i)
        lines << QStringLiteral("junk %1").arg(i);
    lines << QStringLiteral("FRANCAIS").leftJustified(60, QLatin1Char(' ')) + "ENGLISH   ";
    for (int k = 1; k <= 30; ++k)
        lines << QStringLiteral("F%1").arg(k).leftJustified(60, QLatin1Char(' '))
                + QStringLiteral("E%1").arg(k);
    folder->writeLangues(makeLangues(lines));
    // Each name is padded to ten characters, as "ENGLISH   " is in the header, so that it matches
    // its header field.
    module1().strLanguage = language == 0 ? QStringLiteral("FRANCAIS  ") : QStringLiteral("ENGLISH   ");
    form = openWindow<Form2>();
    QVERIFY(form);
    // The French field starts at character 1 and is 60 wide, so the English field starts at 1 + 60
    // = 61. This holds whichever line the header sits on.
    QCOMPARE(module1().dblLanguageColumn, language == 0 ? 1.0 : 61.0);

    // The expected text of line k. The French field runs up to the English column, so it keeps its
    // padding: "F5" followed by 58 spaces.
    auto text = [&](int k) {
        return language == 0 ? QStringLiteral("F%1").arg(k).leftJustified(60, QLatin1Char(' '))
                             : QStringLiteral("E%1").arg(k);
    };
    const QList<QPair<const char*, int>> expected = {
        {"Label1", 1},
        {"Label2", 2},
        {"Label5", 3},
        {"lblProfile(5)", 5},
        {"lblProfile(33)", 5},
        {"lblProfile(6)", 6},
        {"lblProfile(32)", 6},
        {"lblProfile(7)", 7},
        {"lblProfile(31)", 7},
        {"lblProfile(8)", 8},
        {"lblProfile(30)", 8},
        {"lblProfile(9)", 9},
        {"lblProfile(28)", 9},
        {"lblProfile(10)", 10},
        {"lblProfile(29)", 10},
        {"lblProfile(11)", 11},
        {"lblProfile(27)", 11},
        {"Label12", 12},
        {"Label18", 12},
        {"Label3", 17},
        {"lblHeight", 18},
        {"Label6", 19},
        {"Label11", 20},
        {"Label19", 21},
        {"Label10", 22},
        {"Label13", 23},
        {"Label20", 24},
    };
    // Structured binding over the pairs. A mismatch reports the control's text against the
    // expected line.
    for (const auto& [name, k] : expected)
        QCOMPARE(control<QLabel>(form, name)->text(), text(k));
    QCOMPARE(control<QGroupBox>(form, "fraProfile")->title(), text(4));
    QCOMPARE(control<QGroupBox>(form, "Frame1")->title(), text(4));
    QCOMPARE(control<QAbstractButton>(form, "Check2")->text(), text(13));
    QCOMPARE(control<QAbstractButton>(form, "Check1")->text(), text(14));
    QCOMPARE(control<QAbstractButton>(form, "Option1")->text(), text(15));
    QCOMPARE(control<QAbstractButton>(form, "Option2")->text(), text(16));
    QCOMPARE(control<QLabel>(form, "Label14")->text(), text(26) + text(27));
    QCOMPARE(control<QAbstractButton>(form, "cmdNext")->text(), text(28));
    QCOMPARE(control<QAbstractButton>(form, "cmdMainmenu")->text(), text(29));
    QCOMPARE(control<QAbstractButton>(form, "cmdQuit")->text(), text(30));
    // Fixed texts stay.
    QCOMPARE(form->windowTitle(), QStringLiteral("QVR"));
    QCOMPARE(control<QLabel>(form, "Label8")->text(), QStringLiteral("N/m"));
}

// ---------------------------------------------------------------------------
// Section frames

void TestForm2::sectionPick_data()
{
    // isBeam picks the frame. pick is the list index to choose; -1 means W14x90, looked up when
    // the row runs. shown holds the six label texts in the order noted.
    QTest::addColumn<bool>("isBeam");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("pick");
    QTest::addColumn<QStringList>("entries"); // empty: not checked
    QTest::addColumn<QStringList>("shown"); // h, b, tf, tw, r, I
    QTest::addColumn<double>("inertia");

    const QStringList two = {pad("TEST 100"), pad("TEST 200")};
    // The eight entries the edge table lists, duplicates included, in file order.
    const QStringList edge = {pad("ABCDEFGHIJKLMNO"), pad("ABCDEFGHIJKLMNO"), pad("DUP"), pad("DUP"),
        pad("end lower"), pad("LETTERS"), pad("SHORT"), pad("NOINERTIA")};
    // The second of two identically padded entries still shows the first record's values. With
    // "ABCDEFGHIJKLMNO" at index 1, the labels show 1, 2, 4, 3, 5 and 111; with "DUP" at index 3
    // they show the first DUP's values.
    QTest::newRow("column: second of two 8-character names")
        << false << "HE" << 1 << two << QStringList{"203", "7.5", "15", "9.25", "18", "5696.5"} << 5696.5;
    QTest::newRow("beam: second long name takes the first")
        << true << "IPE" << 1 << edge << QStringList{"1", "2", "4", "3", "5", "111"} << 111.0;
    QTest::newRow("column: second duplicate takes the first")
        << false << "IPE" << 3 << edge << QStringList{"10", "0", "0", "0", "0", "10"} << 10.0;
    // The shipped table is too long to list in full, so its entries go unchecked and only the
    // picked section's figures are compared.
    QTest::newRow("beam: shipped American table, W14x90")
        << true << "AMERICAN" << -1 << QStringList{}
        << QStringList{"355.6", "368.3", "18.034", "11.176", "15.24", "41581.5"} << 41581.5;
}

void TestForm2::sectionPick()
{
    // First a typed inertia of 500 goes into the frame's own box. Then a type is chosen and a
    // section picked. The pick must replace the typed value: the user inertia ends at 0 and the
    // table inertia becomes the record's.
    QFETCH(bool, isBeam);
    QFETCH(QString, type);
    QFETCH(int, pick);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, shown);
    QFETCH(double, inertia);
    QVERIFY(open());
    Module1& m = module1();
    run({isBeam ? "Text9=500" : "Text2=500"}); // a typed inertia, replaced by the pick
    auto* list = control<QComboBox>(form, isBeam ? "cboProfileBeam" : "cboProfile");
    // After a type is chosen the list is filled but nothing is selected; the user must pick.
    runSteps(form, {(isBeam ? "pick:cboTypeBeam=" : "pick:cboType=") + type});
    QCOMPARE(list->currentIndex(), -1);
    QCOMPARE(list->currentText(), QString());
    if (!entries.isEmpty()) {
        QStringList listed;
        for (int i = 0; i < list->count(); ++i)
            listed << list->itemText(i);
        QCOMPARE(listed, entries);
    }
    // findText needs the padded name, as the list holds it.
    if (pick < 0)
        pick = list->findText(pad("W14x90"));
    chooseEntry(list, pick);

    const QStringList labels = isBeam ? QStringList{"lblProfile(21)", "lblProfile(20)", "lblProfile(19)",
                                   "lblProfile(18)", "lblProfile(17)", "lblProfile(35)"}
                                      : QStringList{"lblProfile(0)", "lblProfile(1)", "lblProfile(2)",
                                          "lblProfile(3)", "lblProfile(4)", "lblProfile(34)"};
    for (int i = 0; i < 6; ++i) {
        QVERIFY(control<QLabel>(form, labels.at(i))->isVisible());
        QCOMPARE(control<QLabel>(form, labels.at(i))->text(), shown.at(i));
    }
    // The stored section name is the list text itself, trailing spaces included.
    QCOMPARE(isBeam ? m.strBeamSection : m.strColumnSection, list->itemText(pick));
    QCOMPARE(isBeam ? m.strBeamType : m.strColumnType, type);
    QCOMPARE(isBeam ? m.dblInertiaBeamTable : m.dblInertiaColumnTable, inertia);
    QCOMPARE(isBeam ? m.dblInertiaBeamUser : m.dblInertiaColumnUser, 0.0);
    // The other frame is untouched.
    QCOMPARE(isBeam ? m.dblInertiaColumnUser : m.dblInertiaBeamUser, 0.0);
}

// A record that cannot be a section stores nothing; the window says which
// record of which file is at fault, and the values of the last pick stay.
void TestForm2::unusablePick_data()
{
    // fault is the record number and line number that the French message must quote for the bad
    // record. In each row the line is three more than the record.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fault");
    QTest::newRow("negative web thickness") << pad("LETTERS") << "enregistrement 6, ligne 9";
    QTest::newRow("no second moment of area") << pad("SHORT") << "enregistrement 7, ligne 10";
    QTest::newRow("line ends before the second moment of area")
        << pad("NOINERTIA") << "enregistrement 8, ligne 11";
}

// A good HE pick, TEST 200 with an inertia of 5696.5, comes first. The beam frame then switches to
// IPE and picks a bad record. The message must name the record, the file and the refusal. The
// beam's inertia, section name and shown inertia must all still be those of TEST 200.
void TestForm2::unusablePick()
{
    QFETCH(QString, name);
    QFETCH(QString, fault);
    QVERIFY(open());
    run({"pick:cboTypeBeam=HE", "pick:cboProfileBeam=" + pad("TEST 200"), "pick:cboTypeBeam=IPE",
        "pick:cboProfileBeam=" + name});
    auto* message = control<QLabel>(form, "lblTableMessage");
    QVERIFY(message->isVisible());
    for (const QString& part : {fault, QStringLiteral("ipegeom.dat"), QStringLiteral("ne peut pas servir")})
        QVERIFY2(message->text().contains(part), qPrintable(message->text()));
    QCOMPARE(module1().dblInertiaBeamTable, 5696.5);
    QCOMPARE(module1().strBeamSection, pad("TEST 200"));
    QCOMPARE(control<QLabel>(form, "lblProfile(35)")->text(), QStringLiteral("5696.5"));
    // A good pick clears the message.
    run({"pick:cboProfileBeam=" + pad("DUP")});
    QVERIFY(!message->isVisible());
    QCOMPARE(module1().dblInertiaBeamTable, 10.0);
}

// The picked values are shown as number texts with the user's decimal
// separator, for a user whose C library reads numbers with a comma too.
void TestForm2::pickShownWithDecimalComma()
{
    // useDecimalCommaLocale reports whether the comma locale could be set; without it the row
    // cannot prove anything, so the test stops.
    QVERIFY(useDecimalCommaLocale());
    QVERIFY(open());
    run({"pick:cboType=HE", "pick:cboProfile=" + pad("TEST 200")});
    QStringList shown;
    for (int i : {0, 1, 2, 3, 4, 34})
        shown << control<QLabel>(form, QStringLiteral("lblProfile(%1)").arg(i))->text();
    QCOMPARE(shown, (QStringList{"203", "7,5", "15", "9,25", "18", "5696,5"}));
    QCOMPARE(module1().dblInertiaColumnTable, 5696.5);
    // The shipped table as well.
    run({"pick:cboTypeBeam=AMERICAN", "pick:cboProfileBeam=" + pad("W14x90")});
    QCOMPARE(control<QLabel>(form, "lblProfile(35)")->text(), QStringLiteral("41581,5"));
    QCOMPARE(module1().dblInertiaBeamTable, 41581.5);
}

void TestForm2::typeChanges()
{
    QVERIFY(open());
    Module1& m = module1();
    auto* list = control<QComboBox>(form, "cboProfile");
    auto* text2 = control<QLineEdit>(form, "Text2");
    // Typing 500 and then picking a table section hides Text2 and zeroes the user inertia in
    // favour of the table's 5696.5.
    run({"Text2=500", "pick:cboType=HE", "pick:cboProfile=" + pad("TEST 200")});
    QVERIFY(!text2->isVisible());
    QCOMPARE(m.dblInertiaColumnUser, 0.0);
    QCOMPARE(m.dblInertiaColumnTable, 5696.5);

    // Another series: the list is refilled, nothing chosen; the pick stays in force.
    run({"pick:cboType=IPE"});
    // The IPE table lists eight entries, as sectionPick's edge list shows.
    QCOMPARE(list->count(), 8);
    QCOMPARE(list->currentIndex(), -1);
    QCOMPARE(control<QLabel>(form, "lblProfile(0)")->text(), QStringLiteral("203"));
    QCOMPARE(m.dblInertiaColumnTable, 5696.5);
    QCOMPARE(m.strColumnSection, pad("TEST 200"));
    QCOMPARE(m.strColumnType, QStringLiteral("IPE"));

    // USER: the list empties and is disabled; typing boxes show, empty; Text2
    // keeps its text and the picked inertia stays until Text2 changes.
    run({"pick:cboType=USER"});
    QCOMPARE(list->count(), 0);
    QVERIFY(!list->isEnabled());
    // lblProfile(6) is greyed out while USER is chosen.
    QVERIFY(!control<QLabel>(form, "lblProfile(6)")->isEnabled());
    // The first five dimension boxes belong to the column frame. They show empty while their value
    // labels are hidden.
    for (int i = 0; i < 5; ++i) {
        auto* box = control<QLineEdit>(form, QStringLiteral("txtProfile(%1)").arg(i));
        QVERIFY(box->isVisible());
        QCOMPARE(box->text(), QString());
        QVERIFY(!control<QLabel>(form, QStringLiteral("lblProfile(%1)").arg(i))->isVisible());
    }
    QVERIFY(text2->isVisible());
    QVERIFY(!control<QLabel>(form, "lblProfile(34)")->isVisible());
    QCOMPARE(text2->text(), QStringLiteral("500"));
    QCOMPARE(m.dblInertiaColumnTable, 5696.5);
    QCOMPARE(m.dblInertiaColumnUser, 0.0);
    // One keystroke turns "500" into "5001". That edit moves the column inertia from the table
    // field (now 0) to the user field (5001), so the pick stays in force only until Text2 changes.
    QTest::keyClicks(text2, "1");
    QCOMPARE(m.dblInertiaColumnTable, 0.0);
    QCOMPARE(m.dblInertiaColumnUser, 5001.0);
    // The beam frame did not move.
    QCOMPARE(control<QComboBox>(form, "cboTypeBeam")->currentIndex(), -1);
    // txtProfile(9) belongs to the beam frame, which still has no type and so still shows its
    // typing boxes.
    QVERIFY(control<QLineEdit>(form, "txtProfile(9)")->isVisible());

    // Back to a table type: the list is enabled again.
    run({"pick:cboType=HE"});
    QVERIFY(list->isEnabled());
    QCOMPARE(list->count(), 2);
    QVERIFY(!text2->isVisible());

    // Choosing the type already shown is a choice too: the list is filled
    // anew with nothing chosen, and the last pick stays in force.
    run({"pick:cboProfile=" + pad("TEST 100"), "pick:cboType=HE"});
    QCOMPARE(list->currentIndex(), -1);
    QCOMPARE(list->count(), 2);
    // 349.2 is TEST 100's inertia, from the pick made just before the type was chosen again.
    QCOMPARE(m.dblInertiaColumnTable, 349.2);
}

// Each typing box keeps its text, unchecked; "USER" empties its frame's boxes
// through their handler.
void TestForm2::keptDimensionTexts()
{
    QVERIFY(open());
    Module1& m = module1();
    // Member pointers mapping box i to its Module1 text. Boxes 0 to 4 are column h, b, tf, tw and
    // r; boxes 5 to 9 are beam r, tf, tw, b and h, the reverse order.
    QString Module1::*const kept[10] = {&Module1::strColumnH, &Module1::strColumnB, &Module1::strColumnTf,
        &Module1::strColumnTw, &Module1::strColumnR, &Module1::strBeamR, &Module1::strBeamTf,
        &Module1::strBeamTw, &Module1::strBeamB, &Module1::strBeamH};
    for (int i = 0; i < 10; ++i) {
        auto* box = control<QLineEdit>(form, QStringLiteral("txtProfile(%1)").arg(i));
        // Each text ends in a letter, such as "10x", yet is stored as typed. This shows the boxes
        // keep text without checking it as a number.
        QTest::keyClicks(box, QStringLiteral("%1x").arg(i + 10));
        QCOMPARE(m.*kept[i], QStringLiteral("%1x").arg(i + 10));
    }
    // Dimension texts alone never enable Next.
    QVERIFY(!control<QPushButton>(form, "cmdNext")->isEnabled());
    // The column frame's switch to USER empties only boxes 0 to 4 and their fields. The beam texts
    // stay until the beam frame chooses USER in its turn.
    run({"pick:cboType=HE", "pick:cboType=USER"});
    for (int i = 0; i < 5; ++i)
        QCOMPARE(m.*kept[i], QString());
    for (int i = 5; i < 10; ++i)
        QCOMPARE(m.*kept[i], QStringLiteral("%1x").arg(i + 10));
    run({"pick:cboTypeBeam=USER"});
    for (int i = 5; i < 10; ++i)
        QCOMPARE(m.*kept[i], QString());
}

// Choosing a type never evaluates the Next rule; a pick does.
void TestForm2::typeDoesNotEvaluateNext()
{
    // Module1 is filled directly, so every input the rule needs is present. Assignments made this
    // way run none of the window's handlers, and Next stays disabled until something evaluates the
    // rule.
    QVERIFY(open());
    Module1& m = module1();
    m.dblSpanLength = 20;
    m.dblPortalHeight = 6;
    m.intRidgeRiseEntered = m.intSpansLeftEntered = m.intSpansRightEntered = 1;
    m.dblRoofLoad = 5000;
    m.intSpansFire = 2;
    m.intFireMiddle = 1;
    m.intWallPerpendicular = 1;
    m.dblInertiaBeamUser = 800;
    m.dblInertiaColumnTable = 300;
    auto* next = control<QPushButton>(form, "cmdNext");
    // Choosing types and typing a dimension box leave Next off. Picking DUP from the IPE list then
    // evaluates the rule and enables it.
    run({"pick:cboType=HE", "pick:cboType=USER", "txtProfile(0)=300", "pick:cboType=IPE"});
    QVERIFY(!next->isEnabled());
    run({"pick:cboProfile=" + pad("DUP")});
    QVERIFY(next->isEnabled());
}

// ---------------------------------------------------------------------------
// Value boxes

void TestForm2::spanAndSlope_data()
{
    // Span and rise are stored in metres from millimetres typed: 20000 becomes 20.0 and 1000
    // becomes 1.0. riseMarker is compared only as zero or non-zero, so the rows' 1, 3 and 4 differ
    // only in that way.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<double>("span");
    QTest::addColumn<double>("rise");
    QTest::addColumn<double>("slope");
    QTest::addColumn<Integer>("riseMarker");
    QTest::newRow("L then f") << QStringList{"txtLenght=20000", "Text1=1000"} << 20.0 << 1.0 << 10.0
                              << Integer(1);
    QTest::newRow("f then L") << QStringList{"Text1=1000", "txtLenght=20000"} << 20.0 << 1.0 << 10.0
                              << Integer(4);
    // With no span there is nothing to divide by, so the slope stays 0 while the rise is stored.
    QTest::newRow("f with no span computes no slope")
        << QStringList{"Text1=500"} << 0.0 << 0.5 << 0.0 << Integer(3);
    // "0.00" reads as 0: the span stored becomes 0 but the slope of 10 computed earlier stays.
    QTest::newRow("L read as 0 stores no span, keeps the slope")
        << QStringList{"txtLenght=20000", "Text1=1000", "txtLenght=0.00"} << 0.0 << 1.0 << 10.0 << Integer(1);
    QTest::newRow("emptied f keeps rise and slope")
        << QStringList{"txtLenght=20000", "Text1=1000", "Text1="} << 20.0 << 1.0 << 10.0 << Integer(0);
    QTest::newRow("emptied L keeps the slope")
        << QStringList{"txtLenght=20000", "Text1=1000", "txtLenght="} << 0.0 << 1.0 << 10.0 << Integer(1);
    // A rise of 0 typed before the span gives a slope of 0. The rise still counts as entered.
    QTest::newRow("flat roof") << QStringList{"Text1=0", "txtLenght=24000"} << 24.0 << 0.0 << 0.0
                               << Integer(1);
}

void TestForm2::spanAndSlope()
{
    QFETCH(QStringList, steps);
    QFETCH(double, span);
    QFETCH(double, rise);
    QFETCH(double, slope);
    QFETCH(Integer, riseMarker);
    QVERIFY(open());
    run(steps);
    const Module1& m = module1();
    QCOMPARE(m.dblSpanLength, span);
    QCOMPARE(m.dblRidgeRise, rise);
    QCOMPARE(m.dblRoofSlope, slope);
    // Only whether a rise was entered is compared, not the marker's exact value.
    QCOMPARE(m.intRidgeRiseEntered != 0, riseMarker != 0);
}

// Every keystroke stores L and recomputes the slope.
void TestForm2::spanKeystrokes()
{
    // With a rise of 1000 (1 m) already in place, every keystroke in the span box stores L and
    // recomputes the slope.
    QVERIFY(open());
    run({"Text1=1000"});
    auto* box = control<QLineEdit>(form, "txtLenght");
    QList<double> spans, slopes;
    // Connected after the rise is entered, so only the five span keystrokes are recorded. Each
    // entry is the stored span and slope as seen at that textChanged.
    connect(box, &QLineEdit::textChanged, this, [&] {
        spans << module1().dblSpanLength;
        slopes << module1().dblRoofSlope;
    });
    QTest::keyClicks(box, "12000");
    // Each prefix is read in millimetres and divided by 1000: "1" gives 0.001, "12" gives 0.012,
    // and so on up to "12000", which gives 12.
    QCOMPARE(spans, (QList<double>{0.001, 0.012, 0.12, 1.2, 12}));
    // With a rise of 1 m the expected slope is 200 / span. For example, 200 / 0.001 = 200000 after
    // the first key and 200 / 12 after the last.
    for (int i = 0; i < spans.size(); ++i)
        QCOMPARE(slopes.at(i), 1.0 * 200 / spans.at(i));
}

void TestForm2::counts_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("keys");
    // text is the box after Enter, and count is the value stored. A refused key leaves the text as
    // it was, so "2.5" shows "25".
    QTest::addColumn<QString>("text"); // after Enter
    QTest::addColumn<Integer>("count");
    // A count takes no decimal mark: never a fraction rounded unseen.
    QTest::newRow("2.5: the mark refused") << "Text4"
                                           << "2.5"
                                           << "25" << Integer(25);
    QTest::newRow("3.5: the mark refused") << "Text4"
                                           << "3.5"
                                           << "35" << Integer(35);
    QTest::newRow("-2.5: the mark refused") << "Text4"
                                            << "-2.5"
                                            << "-25" << Integer(-25);
    QTest::newRow("largest count") << "Text4"
                                   << "32767"
                                   << "32767" << Integer(32767);
    // 32767 is the largest 16-bit count. The final "8" of 32768 is refused, leaving 3276.
    QTest::newRow("beyond 16 bits refused") << "Text4"
                                            << "32768"
                                            << "3276" << Integer(3276);
    QTest::newRow("32767.5: the mark and then the range refused") << "Text4"
                                                                  << "32767.5"
                                                                  << "32767" << Integer(32767);
    // For "1e5", the "5" would give 100000, beyond the range, so it is refused. "1e" is left
    // unfinished, and Enter empties the box. The count keeps the 1 stored when "1" was typed, and
    // the entered-marker is cleared.
    QTest::newRow("exponent beyond range refused, the rest emptied") << "Text5"
                                                                     << "1e5"
                                                                     << "" << Integer(1);
    QTest::newRow("0 left spans") << "Text5"
                                  << "0"
                                  << "0" << Integer(0);
    QTest::newRow("right spans: the mark refused") << "Text6"
                                                   << "0.5"
                                                   << "05" << Integer(5);
}

void TestForm2::counts()
{
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(Integer, count);
    QVERIFY(open());
    Module1& m = module1();
    // A value of 99 before typing shows that typing overwrites the typed copy of n.
    m.intSpansFireTyped = 99;
    auto* edit = control<QLineEdit>(form, box);
    QTest::keyClicks(edit, keys);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(edit->text(), text);
    if (box == QLatin1String("Text4")) {
        QCOMPARE(m.intSpansFire, count);
        QCOMPARE(m.intSpansFireTyped, count);
        QCOMPARE(m.dblSpansFire, double(count));
    } else if (box == QLatin1String("Text5")) {
        QCOMPARE(m.intSpansLeft, count);
        // The left-spans marker is set only while the box holds text, so the emptied "1e5" row
        // clears it.
        QCOMPARE(m.intSpansLeftEntered != 0, !text.isEmpty());
    } else {
        QCOMPARE(m.intSpansRight, count);
        QVERIFY(m.intSpansRightEntered != 0);
    }
    // Emptying n keeps the typed copies.
    if (box == QLatin1String("Text4")) {
        // Emptying the box sets n to 0 but keeps intSpansFireTyped, the typed copy of the count.
        typeInto(edit, QString());
        QCOMPARE(m.intSpansFire, Integer(0));
        QCOMPARE(m.intSpansFireTyped, count);
    }
}

void TestForm2::refusals_data()
{
    // The locale is set as the default before opening. whileTyping and storedWhileTyping are the
    // box and roof load after the keys; afterEnter and storedAfter are the same after Enter.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("whileTyping");
    QTest::addColumn<double>("storedWhileTyping"); // dblRoofLoad, 7 before typing
    QTest::addColumn<QString>("afterEnter");
    QTest::addColumn<double>("storedAfter");
    // Every key is refused, so the box never leaves empty and the 7 set before typing stays.
    QTest::newRow("letters") << "C"
                             << "abc"
                             << "" << 7.0 << "" << 7.0;
    QTest::newRow("letters among digits") << "C"
                                          << "12a3"
                                          << "123" << 123.0 << "123" << 123.0;
    // A text that is no number yet counts as an emptied box while it is
    // typed; Enter empties the box.
    QTest::newRow("lone minus") << "C"
                                << "-"
                                << "-" << 0.0 << "" << 0.0;
    QTest::newRow("lone separator") << "C"
                                    << "."
                                    << "." << 0.0 << "" << 0.0;
    QTest::newRow("lone sign and separator") << "C"
                                             << "-."
                                             << "-." << 0.0 << "" << 0.0;
    QTest::newRow("negative") << "C"
                              << "-5"
                              << "-5" << -5.0 << "-5" << -5.0;
    QTest::newRow("leading separator") << "C"
                                       << ".5"
                                       << ".5" << 0.5 << ".5" << 0.5;
    QTest::newRow("second separator") << "C"
                                      << "1.5.2"
                                      << "1.52" << 1.52 << "1.52" << 1.52;
    QTest::newRow("the other mark refused") << "C"
                                            << "1,5.2"
                                            << "15.2" << 15.2 << "15.2" << 15.2;
    QTest::newRow("comma with a decimal dot") << "C"
                                              << "6000,5"
                                              << "60005" << 60005.0 << "60005" << 60005.0;
    // U+2212 is accepted as a minus, kept as typed, and read as negative.
    QTest::newRow("U+2212 minus") << "C"
                                  << "\u22125"
                                  << "\u22125" << -5.0 << "\u22125" << -5.0;
    QTest::newRow("exponent waiting for digits") << "C"
                                                 << "2e"
                                                 << "2e" << 0.0 << "" << 0.0;
    QTest::newRow("exponent") << "C"
                              << "2e3"
                              << "2e3" << 2000.0 << "2e3" << 2000.0;
    // In fr_FR the comma is the decimal mark. A dot in "12345.6" becomes the desktop's comma,
    // while in de_DE the dot of "1.000", the thousands separator there, is refused.
    QTest::newRow("decimal comma") << "fr_FR"
                                   << "1,5"
                                   << "1,5" << 1.5 << "1,5" << 1.5;
    // Where the dot cannot group thousands it is the decimal mark, shown as
    // the desktop's; the desktop's own thousands separator stays refused.
    QTest::newRow("dot with a decimal comma") << "fr_FR"
                                              << "12345.6"
                                              << "12345,6" << 12345.6 << "12345,6" << 12345.6;
    QTest::newRow("thousands dot, German") << "de_DE"
                                           << "1.000"
                                           << "1000" << 1000.0 << "1000" << 1000.0;
    QTest::newRow("thousands comma, English") << "en_US"
                                              << "25,000"
                                              << "25000" << 25000.0 << "25000" << 25000.0;
    // A space never ends a number.
    QTest::newRow("space inside") << "C"
                                  << "25 000"
                                  << "25000" << 25000.0 << "25000" << 25000.0;
    QTest::newRow("space inside, French") << "fr_FR"
                                          << "25 000"
                                          << "25000" << 25000.0 << "25000" << 25000.0;
}

// Typed into the empty roof-load box; Enter finishes the entry as leaving
// the box does.
void TestForm2::refusals()
{
    // QLocale::setDefault lasts until cleanup restores the C locale.
    QFETCH(QString, locale);
    QFETCH(QString, keys);
    QFETCH(QString, whileTyping);
    QFETCH(double, storedWhileTyping);
    QFETCH(QString, afterEnter);
    QFETCH(double, storedAfter);
    QLocale::setDefault(QLocale(locale));
    QVERIFY(open());
    // Set after open() because the opening clears the roof load. A stored value of 0 in the rows
    // then means the typed text cleared it.
    module1().dblRoofLoad = 7;
    auto* box = control<QLineEdit>(form, "Text7");
    typeKeys(box, keys);
    QCOMPARE(box->text(), whileTyping);
    QCOMPARE(module1().dblRoofLoad, storedWhileTyping);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(box->text(), afterEnter);
    QCOMPARE(module1().dblRoofLoad, storedAfter);
}

// Text that is not a number cannot be left in a box: it counts as emptied
// while typed (nothing of the number it replaced stays), and leaving the box,
// by Tab or by a click elsewhere, empties it with a tip that says so.
void TestForm2::refusedTextLeavesOnFocusOut_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byClick");
    QTest::newRow("lone minus, Tab") << "-" << false;
    QTest::newRow("lone separator, click") << "." << true;
    QTest::newRow("unfinished exponent, Tab") << "1e-" << false;
}

void TestForm2::refusedTextLeavesOnFocusOut()
{
    QFETCH(QString, typed);
    QFETCH(bool, byClick);
    QVERIFY(open());
    // Focus changes need an active window, so the test waits for activation before typing and
    // tabbing.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    fillAll();
    auto* box = control<QLineEdit>(form, "Text7");
    auto* next = control<QPushButton>(form, "cmdNext");
    // fillAll enables Next first, so the later checks show that the refused text turns it off.
    QVERIFY(next->isEnabled());
    box->setFocus();
    // QTRY_VERIFY retries until the focus has arrived, since setFocus may take effect only after
    // events are processed.
    QTRY_VERIFY(box->hasFocus());
    typeInto(box, typed);
    QCOMPARE(box->text(), typed);
    QCOMPARE(module1().dblRoofLoad, 0.0);
    QVERIFY(!next->isEnabled());
    // A click on Text4 or a Tab both take the focus away, which is the moment the box empties.
    if (byClick)
        QTest::mouseClick(control<QLineEdit>(form, "Text4"), Qt::LeftButton);
    else
        QTest::keyClick(box, Qt::Key_Tab);
    QTRY_VERIFY(!box->hasFocus());
    QCOMPARE(box->text(), QString());
    QCOMPARE(module1().dblRoofLoad, 0.0);
    QVERIFY(!next->isEnabled());
    QTRY_VERIFY(QToolTip::isVisible());
    // The French tip quotes the refused text between guillemets, for example "« - » n'est pas un
    // nombre : la case est vidée."
    QCOMPARE(QToolTip::text(), QStringLiteral("« %1 » n'est pas un nombre : la case est vidée.").arg(typed));
}

void TestForm2::numberValidator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("state");
    // The validator states are stored as ints so they can travel through the data table; the kinds
    // are converted the same way.
    const int ok = QValidator::Acceptable, mid = QValidator::Intermediate, bad = QValidator::Invalid;
    const int real = int(NumberKind::Real), count = int(NumberKind::Count), length = int(NumberKind::Length);
    QTest::newRow("empty") << "" << real << ok;
    QTest::newRow("number") << "12.5" << real << ok;
    // Blanks are refused anywhere: around, alone, or after digits.
    QTest::newRow("blanks around") << " 12 " << real << bad;
    QTest::newRow("blanks only") << "  " << real << bad;
    QTest::newRow("a space after digits") << "25 " << real << bad;
    QTest::newRow("plus") << "+" << real << mid;
    // A trailing dot is acceptable here, but a trailing or lone comma is invalid, as is a comma
    // used as a thousands separator.
    QTest::newRow("trailing separator") << "5." << real << ok;
    QTest::newRow("trailing comma") << "5," << real << bad;
    QTest::newRow("lone comma") << "," << real << bad;
    QTest::newRow("exponent sign") << "1e-" << real << mid;
    QTest::newRow("exponent U+2212") << "1e\u2212" << real << mid;
    QTest::newRow("letters") << "x" << real << bad;
    QTest::newRow("two signs") << "--" << real << bad;
    QTest::newRow("thousands comma") << "1,000" << real << bad;
    QTest::newRow("two decimal marks") << "1,000.5" << real << bad;
    // 1e999 overflows a double and is invalid rather than intermediate.
    QTest::newRow("too large for a double") << "1e999" << real << bad;
    QTest::newRow("U+2212 minus") << "\u22125" << real << ok;
    QTest::newRow("lone U+2212") << "\u2212" << real << mid;
    // Counts accept −32768 and refuse −32769 with either minus sign. A count must be whole, even
    // when written through an exponent: 25e−1 = 2.5 is refused and 25e1 = 250 is accepted.
    QTest::newRow("count at the bottom of the range") << "-32768" << count << ok;
    QTest::newRow("count below the range") << "-32769" << count << bad;
    QTest::newRow("count below the range, U+2212") << "\u221232769" << count << bad;
    QTest::newRow("count with a mark") << "-32768.5" << count << bad;
    QTest::newRow("count with a fraction by its exponent") << "25e-1" << count << bad;
    QTest::newRow("whole count by its exponent") << "25e1" << count << ok;
    QTest::newRow("large number in a real box") << "40000" << real << ok;
    QTest::newRow("length") << "20000.5" << length << ok;
    // Lengths refuse a leading minus of either kind. "2e-" stays intermediate because its minus
    // belongs to the exponent.
    QTest::newRow("negative length, U+2212") << "\u221220000" << length << bad;
    QTest::newRow("negative length, ASCII") << "-20000" << length << bad;
    QTest::newRow("lone minus in a length") << "\u2212" << length << bad;
    QTest::newRow("negative exponent in a length") << "2e-" << length << mid;
    QTest::newRow("length zero") << "0" << length << ok;
}

void TestForm2::numberValidator()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(int, state);
    NumberValidator v(static_cast<NumberKind>(kind));
    // The cursor sits at the end of the text, as after typing the last character.
    int pos = int(text.size());
    QCOMPARE(int(v.validate(text, pos)), state);
}

void TestForm2::warnings_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("spanWarning");
    QTest::addColumn<bool>("heightWarning");
    QTest::addColumn<double>("span");
    QTest::addColumn<double>("height");
    // 40000 mm of span and 20000 mm of height show no warning; half a millimetre more shows both.
    // The stored values are still the typed ones, 40.0005 and 20.0005, so the warning blocks
    // nothing.
    QTest::newRow("at the limits") << QStringList{"txtLenght=40000", "txtHeight=20000"} << false << false
                                   << 40.0 << 20.0;
    QTest::newRow("above the limits")
        << QStringList{"txtLenght=40000.5", "txtHeight=20000.5"} << true << true << 40.0005 << 20.0005;
    // Each warning follows the latest entry. 30000 hides the span warning, and emptying the height
    // hides its warning while storing 0.
    QTest::newRow("back under the limit")
        << QStringList{"txtLenght=50000", "txtLenght=30000", "txtHeight=25000", "txtHeight="} << false
        << false << 30.0 << 0.0;
}

void TestForm2::warnings()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, spanWarning);
    QFETCH(bool, heightWarning);
    QFETCH(double, span);
    QFETCH(double, height);
    QVERIFY(open());
    run(steps);
    QCOMPARE(control<QLabel>(form, "lblSpanWarning")->isVisible(), spanWarning);
    QCOMPARE(control<QLabel>(form, "lblHeightWarning")->isVisible(), heightWarning);
    QCOMPARE(module1().dblSpanLength, span);
    QCOMPARE(module1().dblPortalHeight, height);
}

// ---------------------------------------------------------------------------
// Fire situation

void TestForm2::wallBoxes_data()
{
    // "tick1" calls setChecked from code rather than clicking, and shows that the handler reacts
    // to that as well.
    QTest::addColumn<QStringList>("clicks"); // "1"/"2" user clicks, "tick1" ticks Check1 from code
    QTest::addColumn<bool>("ticked1");
    QTest::addColumn<bool>("ticked2");
    QTest::addColumn<int>("perpendicular");
    QTest::addColumn<int>("parallel");
    QTest::newRow("perpendicular") << QStringList{"1"} << true << false << 1 << 0;
    // A click on one box while the other is ticked leaves neither ticked, but the orientation
    // follows the box clicked. Unticking a box keeps the orientation it set.
    QTest::newRow("switch to parallel leaves none ticked")
        << QStringList{"1", "2"} << false << false << 0 << 1;
    QTest::newRow("then parallel once more") << QStringList{"1", "2", "2"} << false << true << 0 << 1;
    QTest::newRow("switch to perpendicular") << QStringList{"2", "1"} << false << false << 1 << 0;
    QTest::newRow("untick keeps the orientation") << QStringList{"1", "1"} << false << false << 1 << 0;
    // Clicking 2 ticks Check2, clicking it again unticks it, and clicking 1 then ticks Check1 and
    // sets perpendicular.
    QTest::newRow("untick then the other") << QStringList{"2", "2", "1"} << true << false << 1 << 0;
    QTest::newRow("ticked from code") << QStringList{"tick1"} << true << false << 1 << 0;
}

void TestForm2::wallBoxes()
{
    QFETCH(QStringList, clicks);
    QFETCH(bool, ticked1);
    QFETCH(bool, ticked2);
    QFETCH(int, perpendicular);
    QFETCH(int, parallel);
    QVERIFY(open());
    auto* check1 = control<QCheckBox>(form, "Check1");
    auto* check2 = control<QCheckBox>(form, "Check2");
    // Each entry is applied in order, so the final state is the result of the whole sequence.
    for (const QString& c : clicks) {
        if (c == QLatin1String("tick1"))
            check1->setChecked(true);
        else
            clickMark(c == QLatin1String("1") ? check1 : check2);
    }
    QCOMPARE(check1->isChecked(), ticked1);
    QCOMPARE(check2->isChecked(), ticked2);
    QCOMPARE(int(module1().intWallPerpendicular), perpendicular);
    QCOMPARE(int(module1().intWallParallel), parallel);
}

void TestForm2::positionButtons_data()
{
    // "code2" checks Option2 through setChecked. The fields must follow a change made from code as
    // they do a click.
    QTest::addColumn<QStringList>("choices"); // "1"/"2" clicks, "code2" chooses Option2 from code
    QTest::addColumn<int>("middle");
    QTest::addColumn<int>("end");
    QTest::newRow("middle") << QStringList{"1"} << 1 << 0;
    QTest::newRow("middle then end") << QStringList{"1", "2"} << 0 << 1;
    QTest::newRow("end then middle") << QStringList{"2", "1"} << 1 << 0;
    QTest::newRow("end chosen from code") << QStringList{"1", "code2"} << 0 << 1;
}

void TestForm2::positionButtons()
{
    QFETCH(QStringList, choices);
    QFETCH(int, middle);
    QFETCH(int, end);
    QVERIFY(open());
    auto* option1 = control<QRadioButton>(form, "Option1");
    auto* option2 = control<QRadioButton>(form, "Option2");
    // The radio buttons exclude one another, and each choice must also update both Module1
    // position fields.
    for (const QString& c : choices) {
        if (c == QLatin1String("code2"))
            option2->setChecked(true);
        else
            clickMark(c == QLatin1String("1") ? option1 : option2);
    }
    QCOMPARE(option1->isChecked(), middle == 1);
    QCOMPARE(option2->isChecked(), end == 1);
    QCOMPARE(int(module1().intFireMiddle), middle);
    QCOMPARE(int(module1().intFireEnd), end);
}

// ---------------------------------------------------------------------------
// The Next rule

void TestForm2::nextRule_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("enabled");
    // values and sections are the steps of fillAll split apart, so each row can leave one out or
    // change the order.
    const QString he100 = pad("TEST 100"), he200 = pad("TEST 200");
    const QStringList values
        = {"txtLenght=20000", "txtHeight=6000", "Text1=1000", "Text7=5000", "Text4=2", "Text5=1", "Text6=1"};
    const QStringList sections = {
        "pick:cboType=HE", "pick:cboProfile=" + he100, "pick:cboTypeBeam=HE", "pick:cboProfileBeam=" + he200};
    QTest::newRow("everything") << QStringList{"all"} << true;
    QTest::newRow("no wall box") << sections + QStringList{"click:Option1"} + values << false;
    QTest::newRow("no position") << sections + QStringList{"click:Check2"} + values << false;
    QTest::newRow("no beam section") << QStringList{"pick:cboType=HE", "pick:cboProfile=" + he100,
                                            "click:Check1", "click:Option2"}
            + values << false;
    // Typed inertias of 300 and 800 take the place of both picks. A typed inertia of 0 counts as
    // no inertia and keeps Next off.
    QTest::newRow("typed inertias") << QStringList{"Text2=300", "Text9=800", "click:Check1", "click:Option1"}
            + values << true;
    QTest::newRow("typed inertia of 0")
        << QStringList{"Text2=0", "Text9=800", "click:Check1", "click:Option1"} + values << false;
    QTest::newRow("flat roof counts") << QStringList{"all", "Text1=", "Text1=0"} << true;
    // Left and right spans of 0 count as entered, and Next is enabled.
    QTest::newRow("no cold spans count") << sections
            + QStringList{"click:Check1", "click:Option1", "txtLenght=20000", "txtHeight=6000", "Text1=1000",
                "Text7=5000", "Text4=2", "Text5=0", "Text6=0"}
                                         << true;
    // A 0 already in the box when a later entry evaluates the rule keeps Next off: n here, H in
    // the next row. Yet a 0 typed after "all" leaves Next enabled, as the rows that follow show.
    QTest::newRow("n of 0") << sections + QStringList{"click:Check1", "click:Option1"} + values.mid(0, 4)
            + QStringList{"Text5=1", "Text6=1", "Text4=0"}
                            << false;
    QTest::newRow("H of 0") << sections + QStringList{"click:Check1", "click:Option1", "txtHeight=0"}
            + values.mid(2) + QStringList{"txtLenght=20000"}
                            << false;
    QTest::newRow("span above the limit counts") << QStringList{"all", "txtLenght=50000"} << true;
    QTest::newRow("roof load 0 typed keeps it enabled") << QStringList{"all", "Text7=0"} << true;
    QTest::newRow("H 0 typed keeps it enabled") << QStringList{"all", "txtHeight=0"} << true;
    QTest::newRow("n 0 typed keeps it enabled") << QStringList{"all", "Text4=0"} << true;
    // Emptying a box disables Next, unlike typing 0 into it.
    QTest::newRow("roof load emptied") << QStringList{"all", "Text7="} << false;
    // A refused first keystroke over a selected value: no number, no old value.
    QTest::newRow("lone minus over the roof load") << QStringList{"all", "Text7=-"} << false;
    QTest::newRow("lone separator over H") << QStringList{"all", "txtHeight=."} << false;
    QTest::newRow("unfinished exponent over f") << QStringList{"all", "Text1=1e-"} << false;
    QTest::newRow("lone minus over the left spans") << QStringList{"all", "Text5=-"} << false;
    // "00" reads as a span of 0 and disables Next, whereas a height or roof load of 0 typed after
    // everything does not.
    QTest::newRow("L read as 0 disables") << QStringList{"all", "txtLenght=00"} << false;
    QTest::newRow("f emptied") << QStringList{"all", "Text1="} << false;
    QTest::newRow("left spans emptied") << QStringList{"all", "Text5="} << false;
    QTest::newRow("Text2 emptied") << QStringList{"all", "pick:cboType=USER", "Text2=5", "Text2="} << false;
    // After the left spans are emptied, a pick evaluates the rule but does not count the spans as
    // entered, so Next stays off.
    QTest::newRow("a pick does not mark the spans entered")
        << QStringList{"all", "Text5=", "pick:cboProfile=" + he200} << false;
    QTest::newRow("refilled after emptying") << QStringList{"all", "Text5=", "Text5=3"} << true;
    // Whichever input comes last, a position, a wall box or a pick, evaluates the rule and enables
    // Next.
    QTest::newRow("a position chosen last enables")
        << sections + values + QStringList{"click:Check1", "click:Option2"} << true;
    QTest::newRow("a wall switch chosen last enables")
        << sections + values + QStringList{"click:Option1", "click:Check1", "click:Check2"} << true;
    QTest::newRow("a pick made last enables")
        << values + QStringList{"click:Check1", "click:Option1"} + sections << true;
}

void TestForm2::nextRule()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, enabled);
    QVERIFY(open());
    run(steps);
    QCOMPARE(control<QPushButton>(form, "cmdNext")->isEnabled(), enabled);
}

// A later visit: the boxes are empty and so are the inputs behind them; the
// ridge rise and the cold spans alone, whose markers the opening clears
// anyway, do not make a case (nor does what the single-frame window left).
void TestForm2::laterVisit_data()
{
    QTest::addColumn<bool>("singleFrameBetween");
    QTest::newRow("straight back") << false;
    QTest::newRow("single portal frame window used in between") << true;
}

void TestForm2::laterVisit()
{
    QFETCH(bool, singleFrameBetween);
    // A first visit fills everything. The window then closes, and QTRY_VERIFY waits until no
    // window named Form2 is open.
    QVERIFY(open());
    fillAll();
    form->close();
    QTRY_VERIFY(!openWindowByName(QStringLiteral("Form2")));
    if (singleFrameBetween) {
        module1().dblSpanLength = 15000; // as the single-frame window keeps them, in mm
        module1().dblPortalHeight = 6000;
    }
    QVERIFY(open());
    // The second opening shows empty boxes and empty lists again, whatever the first visit
    // entered.
    QCOMPARE(control<QLineEdit>(form, "txtLenght")->text(), QString());
    QCOMPARE(control<QComboBox>(form, "cboProfile")->count(), 0);
    auto* next = control<QPushButton>(form, "cmdNext");
    QVERIFY(!next->isEnabled());
    // Rise and spans alone are not enough: their markers were cleared by the opening, and the span
    // and height are empty.
    run({"Text1=1000", "Text5=1", "Text6=1"});
    QVERIFY(!next->isEnabled());
    fillAll();
    QVERIFY(next->isEnabled());
    // 20.0 shows that the 15000 mm span left between the visits was replaced by the 20000 mm
    // typed.
    QCOMPARE(module1().dblSpanLength, 20.0);
}

// ---------------------------------------------------------------------------
// Bad section tables: a message in the window names the file; nothing
// entered is lost and the program goes on.

void TestForm2::badTables_data()
{
    // Three ways the IPE table can fail: it is absent, it ends before END, or a folder has taken
    // its name.
    QTest::addColumn<QString>("fault");
    QTest::newRow("missing") << "missing";
    QTest::newRow("ends before END") << "truncated";
    QTest::newRow("a folder") << "folder";
}

void TestForm2::badTables()
{
    QFETCH(QString, fault);
    const QString path = tables->filePath(QStringLiteral("ipegeom.dat"));
    // The copy is removed first; for "missing" nothing replaces it.
    QFile::remove(path);
    if (fault == QLatin1String("truncated"))
        QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/sections/truncated.dat"), path));
    else if (fault == QLatin1String("folder"))
        QVERIFY(QDir(tables->path()).mkdir(QStringLiteral("ipegeom.dat")));

    // installTestHooks gives the event record. An empty stops list shows that the faulty table
    // stopped nothing.
    ProgramEvents& events = installTestHooks();
    QVERIFY(open());
    // A column pick and a span are entered before the fault, so the test can check that they
    // survive it.
    run({"pick:cboType=HE", "pick:cboProfile=" + pad("TEST 200"), "txtLenght=20000"});
    // Listing the IPE beam table fails and leaves the beam list empty, with the message naming
    // ipegeom.dat.
    run({"pick:cboTypeBeam=IPE"});
    auto* message = control<QLabel>(form, "lblTableMessage");
    QVERIFY(message->isVisible());
    QVERIFY2(message->text().contains(QLatin1String("ipegeom.dat")), qPrintable(message->text()));
    QCOMPARE(control<QComboBox>(form, "cboProfileBeam")->count(), 0);
    QVERIFY(events.stops.isEmpty());
    QVERIFY(form->isVisible());
    QCOMPARE(module1().dblInertiaColumnTable, 5696.5);
    QCOMPARE(module1().dblSpanLength, 20.0);

    // Same fault on the column side: the values shown from the last pick stay.
    run({"pick:cboType=IPE"});
    QCOMPARE(control<QLabel>(form, "lblProfile(34)")->text(), QStringLiteral("5696.5"));
    QCOMPARE(module1().dblInertiaColumnTable, 5696.5);
    QCOMPARE(module1().strColumnSection, pad("TEST 200"));

    // A readable table clears its frame's message.
    run({"pick:cboTypeBeam=HE", "pick:cboType=HE"});
    QVERIFY(!message->isVisible());
}

// Both frames at fault: the message area holds both messages whole.
void TestForm2::bothTablesAtFault()
{
    // hegeom.dat becomes a folder and ipegeom.dat is removed, so each frame fails on its own file.
    QVERIFY(QFile::remove(tables->filePath(QStringLiteral("hegeom.dat"))));
    QVERIFY(QDir(tables->path()).mkdir(QStringLiteral("hegeom.dat")));
    QVERIFY(QFile::remove(tables->filePath(QStringLiteral("ipegeom.dat"))));
    QVERIFY(open());
    run({"pick:cboType=HE", "pick:cboTypeBeam=IPE"});
    auto* message = control<QLabel>(form, "lblTableMessage");
    QVERIFY(message->isVisible());
    QVERIFY2(message->text().contains(QLatin1String("hegeom.dat"))
            && message->text().contains(QLatin1String("ipegeom.dat")),
        qPrintable(message->text()));
    // The label must be at least as tall as its wrapped text needs at its width, and it must end
    // inside the window.
    QVERIFY(message->height() >= message->heightForWidth(message->width()));
    QVERIFY(message->geometry().bottom() < form->height());
}

void TestForm2::tableGoneAfterListing()
{
    QVERIFY(open());
    // The IPE list is filled while the file exists; only then is the file deleted.
    run({"pick:cboType=HE", "pick:cboProfile=" + pad("TEST 200"), "pick:cboType=IPE"});
    QVERIFY(QFile::remove(tables->filePath(QStringLiteral("ipegeom.dat"))));
    // Picking DUP reads the table again and fails with the file named. The TEST 200 values stay in
    // force.
    run({"pick:cboProfile=" + pad("DUP")});
    auto* message = control<QLabel>(form, "lblTableMessage");
    QVERIFY(message->isVisible());
    QVERIFY(message->text().contains(QLatin1String("ipegeom.dat")));
    QCOMPARE(module1().dblInertiaColumnTable, 5696.5);
    QCOMPARE(module1().strColumnSection, pad("TEST 200"));
}

// ---------------------------------------------------------------------------

void TestForm2::navigation_data()
{
    QTest::addColumn<QString>("button");
    // opens is the window expected after the click; an empty value means the program ends with no
    // window left.
    QTest::addColumn<QString>("opens"); // empty: the program ends
    QTest::newRow("Suivant") << "cmdNext"
                             << "Form3";
    QTest::newRow("Précédent") << "cmdMainmenu"
                               << "Form10";
    QTest::newRow("Quitter") << "cmdQuit"
                             << "";
}

void TestForm2::navigation()
{
    QFETCH(QString, button);
    QFETCH(QString, opens);
    ProgramEvents& events = installTestHooks();
    QVERIFY(open());
    // fillAll enables cmdNext. The other buttons get the same filled window.
    fillAll();
    QTest::mouseClick(control<QPushButton>(form, button), Qt::LeftButton);
    // Waits until Form2 has gone before checking where the program went.
    QTRY_VERIFY(!openWindowByName(QStringLiteral("Form2")));
    if (opens.isEmpty()) {
        // Quitting ends the program once and closes every window; the other buttons open their
        // window without ending it.
        QCOMPARE(events.ended, 1);
        QVERIFY(openWindows().isEmpty());
    } else {
        QVERIFY(waitForWindow(opens));
        QCOMPARE(events.ended, 0);
    }
}

// The way a user comes here: language, introduction, structure type.
void TestForm2::throughTheChain()
{
    // Starts the program and picks language 1; the result is the introduction window.
    QWidget* intro = startAndPickLanguage(1);
    QVERIFY(intro);
    QTest::mouseClick(control<QPushButton>(intro, "Command1"), Qt::LeftButton);
    QWidget* types = waitForWindow(QStringLiteral("Form10"));
    QVERIFY(types);
    clickMark(control<QCheckBox>(types, "Check1"));
    QTest::mouseClick(control<QPushButton>(types, "Command3"), Qt::LeftButton);
    form = waitForWindow(QStringLiteral("Form2"));
    QVERIFY(form);
    // Here the chain sets the language column rather than open(); 61 is the column the English
    // field starts at in texts().
    QCOMPARE(module1().dblLanguageColumn, 61.0);
    // Form10 closes when it opens Form2.
    QVERIFY(!openWindowByName(QStringLiteral("Form10")));
    fillAll();
    QVERIFY(control<QPushButton>(form, "cmdNext")->isEnabled());
}

// QTEST_MAIN builds the application object and runs every slot of TestForm2.
QTEST_MAIN(TestForm2)
#include "tst_form2.moc"
