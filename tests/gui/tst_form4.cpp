// The solid-web report window driven as a user drives it: what it shows in
// each case, printing (no printer here, so PDF files), the method-sheet
// button and its chooser, going back and quitting.

#include "tests/support/testsupport.h"

#include "core/translations.h"
#include "core/program_state.h"
#include "core/numbers.h"
#include "report/printer.h"
#include "solidweb/form4.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

namespace {

// The seven cases fillRecord can prepare. End, EndNoKt, ParallelEnd and SteepEnd count as end
// cases; Parallel and ParallelEnd set the parallel wall; Steep and SteepEnd give the slope just
// over 10.
enum Setup { Parallel, Steep, Middle, End, EndNoKt, ParallelEnd, SteepEnd };

// A plausible record for each case; the results are made up, only how the
// window shows them matters here.
void fillRecord(Setup setup, double column = 1)
{
    Module1& m = module1();
    m.dblLanguageColumn = column;
    m.strBeamSection = QStringLiteral("IPE 400");
    m.strColumnSection = QStringLiteral("HE 300 A");
    m.dblInertiaBeamTable = 23130;
    m.dblInertiaColumnTable = 18260;
    m.dblInertiaColumnUser = 20000.5;
    m.dblSpanLength = 24;
    m.dblPortalHeight = 7.5;
    m.dblRidgeRise = 1.2;
    // This flag covers the four end cases. It sets the left spans (0 for an end case, 2 otherwise)
    // and picks which of the two fire flags is set, which are always opposite.
    const bool end = setup == End || setup == EndNoKt || setup == ParallelEnd || setup == SteepEnd;
    m.intSpansLeft = end ? 0 : 2;
    m.intSpansFire = 3;
    m.dblSpansFire = 3;
    m.intSpansRight = 4;
    // The cases rows expect this load shown unrounded as "1234.5678" in the parallel case and as
    // "1234.568" in the middle case.
    m.dblRoofLoad = 1234.5678;
    m.intWallParallel = setup == Parallel || setup == ParallelEnd;
    m.intWallPerpendicular = !m.intWallParallel;
    // The cases rows expect slashes with 10.0001 and computed figures with exactly 10, so the
    // steep and middle setups sit on either side of that line; every other case gets 5.0625, which
    // Text13 shows as "5.062".
    m.dblRoofSlope = setup == Steep || setup == SteepEnd ? 10.0001 : (setup == Middle ? 10 : 5.0625);
    m.intFireMiddle = !end;
    m.intFireEnd = end;
    m.dblCp = 1.1;
    m.dblCth = 1.5;
    m.dblAlpha = 0.12345;
    m.dblCLeft = 0;
    m.dblCRight = 2.0625;
    m.dblStiffnessK = 123450;
    m.dblStiffnessLeft = 250;
    m.dblStiffnessRight = 350;
    // EndNoKt differs from End only in this zero. The "Kt 0" row expects it to hide Text22 and
    // Label38.
    m.dblEquivalentStiffness = setup == EndNoKt ? 0 : 98765;
    m.dblPushDisplacementLeft = 2.5;
    m.dblPushDisplacementRight = 3.5;
    m.dblPullForce = 45678.9;
    m.dblPullDisplacementLeft = 12.4;
    m.dblPullDisplacementRight = -7.5;
}

} // namespace

// Qt Test class: each private slot is a test function, run in declaration order with init before
// and cleanup after each one. A slot ending in _data supplies the rows for the test of the same
// name.
class TstForm4 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void captions();
    void bannerKeepsItsProportions();
    void cases_data();
    void cases();
    void coefficientOfThePosition_data();
    void coefficientOfThePosition();
    void printWritesANewPdfEachPress();
    void editedBoxIsPrintedAsEdited();
    void methodSheet_data();
    void methodSheet();
    void backShowsTheResultsAndComputedValuesReturn();
    void quitEndsTheProgram();
    void tableTooShortStopsTheProgram();

private:
    // Stores the new window in form. The box, label and button helpers and press all look controls
    // up in form, so open must come first.
    Form4* open();
    // Finds the line edit named "Text<n>" in the open window; for example, box(25) looks up
    // "Text25".
    QLineEdit* box(int n) const { return control<QLineEdit>(form, QStringLiteral("Text%1").arg(n)); }
    QLabel* label(const char* name) const { return control<QLabel>(form, name); }
    QPushButton* button(const char* name) const { return control<QPushButton>(form, name); }
    QString tableText(int line, double column = 1) const;
    QString press(); // clicks "Imprimer", returns the status text

    // A fresh folder for each test, made in init and dropped in cleanup. The print tests build the
    // expected PDF paths from it, so file numbering starts anew in every test.
    std::unique_ptr<TestFolder> folder;
    // The window from the last open call. Cleanup sets it back to null before closing everything.
    Form4* form = nullptr;
};

void TstForm4::initTestCase()
{
    // The pinned locale keeps number formatting fixed, so strings such as "1234.568" or "2.062"
    // compare exactly.
    pinTestLocale();
    setIgnoreDefaultPrinter(true);
    // This fails the whole run at once rather than letting each PDF check fail on its own.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
        "pdftotext (poppler-utils) is needed; setup.sh installs it");
}

void TstForm4::init()
{
    folder = std::make_unique<TestFolder>();
    installTestHooks();
}

void TstForm4::cleanup()
{
    form = nullptr;
    // Every test must end with no recorded stop and with closeEverything returning an empty list.
    // tableTooShortStopsTheProgram clears its expected stop itself so that this check still
    // passes.
    QCOMPARE(installTestHooks().stops, QStringList());
    QCOMPARE(closeEverything(), QStringList());
    folder.reset();
}

Form4* TstForm4::open()
{
    form = openWindow<Form4>();
    return form;
}

QString TstForm4::tableText(int line, double column) const
{
    // Returns the caption at a line of the language table, read from the given column.
    return readLangues().table.text(line, column);
}

QString TstForm4::press()
{
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    // Returns whatever appears in lblPrintStatus after the click. Callers search it for the
    // written PDF's path or check its opening words.
    return waitForPrintAnswer(form, "lblPrintStatus");
}

void TstForm4::captions()
{
    // Column 61 is the English column (see the methodSheet rows). The End case makes Label10 the
    // perpendicular caption and Label11 the end caption.
    fillRecord(End, 61);
    QVERIFY(open());
    const Langues table = readLangues().table;
    QCOMPARE(label("Label45")->text(), table.joined(50, 2, 61));
    QCOMPARE(label("Label2")->text(), table.text(54, 61));
    QCOMPARE(label("Label10")->text(), table.text(61, 61)); // perpendicular
    QCOMPARE(label("Label11")->text(), table.text(63, 61)); // end
    // Both indexed Label39 labels carry the same caption line.
    QCOMPARE(label("Label39(0)")->text(), table.text(75, 61));
    QCOMPARE(label("Label39(1)")->text(), table.text(75, 61));
    QCOMPARE(label("Label40(1)")->text(), table.text(76, 61));
    QCOMPARE(button("Command1")->text(), table.text(83, 61));
    QCOMPARE(button("Command4")->text(), table.text(81, 61));
    QCOMPARE(label("Label32")->text(), QStringLiteral("alpha"));
    // For this end case each of these six controls must be hidden; the control's name is the
    // failure message.
    for (const char* hidden : {"Label9", "Image2", "Label18", "Label19", "Image3", "Image4"})
        QVERIFY2(label(hidden)->isHidden(), hidden);
    // No label shows a caption in a box too narrow for a single letter of it.
    for (const QLabel* shownLabel : form->findChildren<QLabel*>())
        if (shownLabel->isVisibleTo(form) && !shownLabel->text().isEmpty())
            QVERIFY2(
                shownLabel->width() > 2 && shownLabel->height() > 2, qPrintable(shownLabel->objectName()));
}

// The banner's box is lower than its width calls for: the picture is scaled
// to the box's height, its proportions kept, and centred.
void TstForm4::bannerKeepsItsProportions()
{
    fillRecord(Middle);
    QVERIFY(open());
    auto* banner = label("Image1");
    const QImage file(QStringLiteral(APP_DIR "/pictures/common/banner.png"));
    QVERIFY(!file.isNull());
    const QPixmap shown = banner->pixmap();
    // Worked example: for a 600x100 picture in a box 40 high, the shown pixmap must be 40 high and
    // 240 wide, give or take one pixel for rounding.
    QCOMPARE(shown.height(), banner->height());
    QVERIFY(qAbs(shown.width() - banner->height() * file.width() / double(file.height())) <= 1);
    // Scaled contents would stretch the picture to the box and lose its proportions, so the label
    // must draw the prepared pixmap as is.
    QVERIFY(!banner->hasScaledContents());
    QCOMPARE(banner->alignment(), Qt::AlignCenter);
}

void TstForm4::cases_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<QStringList>("texts"); // "Text<n>=<shown>"
    QTest::addColumn<QStringList>("hidden"); // controls hidden
    QTest::addColumn<QStringList>("visible"); // controls shown
    // A case whose report window is left open, and shown again for this one; -1 none.
    QTest::addColumn<int>("earlier");

    // Expected for the parallel case only, where the record holds 23130, 20000.5, 24, 7.5 and 1.2.
    // A value with a decimal part, like 20000.5, must appear exactly as stored.
    const QStringList inputs = {"Text1=IPE 400", "Text2=23130", "Text3=User", "Text4=20000.5", "Text5=24",
        "Text6=7.5", "Text7=1.2", "Text11=3", "Text12=4"};
    QStringList slash;
    // Each of Text16 to Text22 is expected to show a single "/".
    for (int n = 16; n <= 22; ++n)
        slash << QStringLiteral("Text%1=/").arg(n);
    const QStringList results = {"Text23", "Text24", "Text25", "Text26", "Text27"};

    // Text10 shows the left spans: 2 here, and 0 in the end rows, as fillRecord sets them.
    QTest::newRow("parallel: q unrounded, no results")
        << int(Parallel)
        << inputs + slash + QStringList{"Text13=/", "Text14=/", "Text15=1234.5678", "Text10=2"}
        << results + QStringList{"Label46", "Label44"}
        << QStringList{"Label45", "Label25", "Label26", "Label39(1)", "Label41", "Label38", "Text22"} << -1;
    QTest::newRow("steep: slash everywhere, q included")
        << int(Steep) << slash + QStringList{"Text13=/", "Text14=/", "Text15=/"}
        << results + QStringList{"Label45", "Label44"}
        << QStringList{"Label46", "Label25", "Label26", "Label39(1)", "Label40(1)"} << -1;
    // Label44 lies on Label39(1): without results too, the position decides.
    const QStringList middleLabels = {"Label39(1)", "Label40(1)", "Label42(2)"};
    QTest::newRow("parallel, end: the end's one pull label")
        << int(ParallelEnd) << slash << results + middleLabels << QStringList{"Label45", "Label44"} << -1;
    QTest::newRow("steep, end: the end's one pull label")
        << int(SteepEnd) << slash << results + middleLabels << QStringList{"Label46", "Label44"} << -1;
    // Traced from the record: alpha 0.12345 shows as "0.123", CRight 2.0625 as "2.062", pull force
    // 45678.9 as "45679", and displacements 2.5, 3.5, 12.4 and -7.5 as "2", "4", "12" and "-8".
    QTest::newRow("10 % exactly computes; middle")
        << int(Middle)
        << QStringList{"Text13=10", "Text14=1.1", "Text15=1234.568", "Text16=0.123", "Text17=1",
               "Text18=2.062", "Text19=123450", "Text20=250", "Text21=350", "Text23=2", "Text24=4",
               "Text25=45679", "Text26=12", "Text27=-8"}
        << QStringList{"Label44", "Text22", "Label38", "Label45", "Label46"}
        << results + QStringList{"Label39(1)", "Label40(1)", "Label42(2)"} << -1;
    // Text13 is the slope 5.0625 and Text14 is Cth 1.5. The middle case shows Cp in Text14
    // instead, and Text27 is hidden here.
    QTest::newRow("end: Kt, one pull displacement")
        << int(End)
        << QStringList{"Text13=5.062", "Text14=1.5", "Text19=1234", "Text22=988", "Text26=12", "Text10=0"}
        << QStringList{"Text27", "Label39(1)", "Label40(1)", "Label42(2)", "Label45", "Label46"}
        << QStringList{"Label44", "Text22", "Label38", "Text23", "Text26"} << -1;
    // Hidden, and "/" for the printout's Kt line.
    QTest::newRow("end with Kt 0: Kt hidden")
        << int(EndNoKt) << QStringList{"Text22=/"} << QStringList{"Text22", "Label38", "Text27"}
        << QStringList{"Label44"} << -1;
    // Shown again after another case: the figures, labels and messages of
    // this case, none of the earlier one's.
    QTest::newRow("end, shown again after a middle case")
        << int(End) << QStringList{"Text13=5.062", "Text14=1.5", "Text19=1234", "Text22=988", "Text10=0"}
        << QStringList{"Text27", "Label39(1)", "Label40(1)", "Label42(2)", "Label45", "Label46"}
        << QStringList{"Label44", "Text22", "Label38", "Text23", "Text26"} << int(Middle);
    QTest::newRow("steep, shown again after an end case")
        << int(Steep) << slash + QStringList{"Text13=/", "Text14=/", "Text15=/"}
        << results + QStringList{"Label45", "Label44", "lblNoResult"}
        << QStringList{"Label46", "Label25", "Label26", "Label39(1)", "Label40(1)"} << int(End);
}

void TstForm4::cases()
{
    QFETCH(int, setup);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, visible);
    QFETCH(int, earlier);
    // Opens the earlier case first, in column 61, and leaves it open. The record is then refilled
    // and the window opened again, so every check below applies to the second showing.
    if (earlier >= 0) {
        fillRecord(Setup(earlier), 61);
        QVERIFY(open());
        QVERIFY(waitForWindow(QStringLiteral("Form4")));
    }
    fillRecord(Setup(setup));
    QVERIFY(open());
    QVERIFY(waitForWindow(QStringLiteral("Form4")));

    for (const QString& t : texts) {
        // Splits "Text<n>=<shown>" at its first '='. section from field 1 to the end keeps any
        // later '=' in the expected text.
        const QString name = t.section(QLatin1Char('='), 0, 0);
        auto* edit = control<QLineEdit>(form, name);
        QVERIFY2(edit, qPrintable(name));
        QCOMPARE(edit->text(), t.section(QLatin1Char('='), 1));
    }
    for (const QString& name : hidden) {
        auto* w = control<QWidget>(form, name);
        // A null widget also fails here, so a misspelt control name cannot pass as hidden.
        QVERIFY2(w && !w->isVisible(), qPrintable(name + " should be hidden"));
    }
    for (const QString& name : visible) {
        auto* w = control<QWidget>(form, name);
        QVERIFY2(w && w->isVisible(), qPrintable(name + " should be shown"));
    }
    // Every box can be edited.
    for (int n : {1, 5, 15, 25})
        QVERIFY(!box(n)->isReadOnly());
}

void TstForm4::coefficientOfThePosition_data()
{
    QTest::addColumn<bool>("middle");
    QTest::addColumn<double>("cp");
    QTest::addColumn<double>("cth");
    QTest::addColumn<QString>("shown");
    // Middle shows Cp and end shows Cth, each to three decimals: 1.0625 gives "1.062" and 1.4375
    // gives "1.438".
    QTest::newRow("middle, Cp") << true << 1.0625 << 2.0 << "1.062";
    QTest::newRow("end, Cth") << false << 1.0 << 1.4375 << "1.438";
    QTest::newRow("middle, both 0") << true << 0.0 << 0.0 << "/";
    // With Cp and Cth both 0 the box shows "/". With only Cp 0 in the middle case it stays empty.
    QTest::newRow("middle, Cp 0 but Cth set: left empty") << true << 0.0 << 1.5 << "";
}

void TstForm4::coefficientOfThePosition()
{
    QFETCH(bool, middle);
    QFETCH(double, cp);
    QFETCH(double, cth);
    QFETCH(QString, shown);
    fillRecord(middle ? Middle : End);
    // These are set after fillRecord, so they replace its 1.1 and 1.5 before the window reads the
    // record.
    module1().dblCp = cp;
    module1().dblCth = cth;
    QVERIFY(open());
    QCOMPARE(box(14)->text(), shown);
}

void TstForm4::printWritesANewPdfEachPress()
{
    fillRecord(Middle);
    QVERIFY(open());
    // A file already there is never replaced.
    {
        // A file already named -1 forces the two presses to write -2 and -3. The content check
        // below shows the file was left untouched.
        QFile earlier(folder->filePath(QStringLiteral("QVR-report-1.pdf")));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
    }
    const QString first = press();
    const QString second = press();
    const QString one = folder->filePath(QStringLiteral("QVR-report-2.pdf"));
    const QString two = folder->filePath(QStringLiteral("QVR-report-3.pdf"));
    QVERIFY2(first.contains(QDir::toNativeSeparators(one)), qPrintable(first));
    QVERIFY2(second.contains(QDir::toNativeSeparators(two)), qPrintable(second));
    // The record is in column 1, so the status message is in French.
    QVERIFY2(first.startsWith(QStringLiteral("Aucune imprimante")), qPrintable(first)); // French column
    QFile earlier(folder->filePath(QStringLiteral("QVR-report-1.pdf")));
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("earlier"));

    QCOMPARE(pdfPages(one), 4);
    // Both presses print the same record, so the two files must hold identical text.
    QCOMPARE(pdfText(one), pdfText(two));
    QVERIFY(form->isVisible());
    // Printing must not end the program.
    QCOMPARE(installTestHooks().ended, 0);
}

void TstForm4::editedBoxIsPrintedAsEdited()
{
    fillRecord(End);
    QVERIFY(open());
    box(25)->clear();
    // The PDF must contain the typed text and not the record's rounded pull force. The printout
    // takes the boxes as they are on screen.
    QTest::keyClicks(box(25), QStringLiteral("777 typed"));
    box(5)->clear(); // an emptied box prints as nothing, and the document is complete
    const QString status = press();
    const QString file = folder->filePath(QStringLiteral("QVR-report-1.pdf"));
    QVERIFY2(QFile::exists(file), qPrintable(status));
    QCOMPARE(pdfPages(file), 4);
    const QString text = pdfText(file);
    QVERIFY(text.contains(QLatin1String("777 typed")));
    QVERIFY(!text.contains(QLatin1String("45679")));
    // The printout ends with this fixed footer line.
    QVERIFY(text.contains(QLatin1String("Made with the Software ZAVO (ver. 1.2)")));
}

void TstForm4::methodSheet_data()
{
    QTest::addColumn<double>("column");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<bool>("viaChooser");
    QTest::addColumn<QString>("pick");
    // Columns 1 and 61 open a sheet directly. Columns 121 and 181 go through the Form5 chooser,
    // where Check1 leads to Form6 and Check2 to Form7.
    QTest::newRow("French column") << 1.0 << "Form6" << false << "";
    QTest::newRow("English column") << 61.0 << "Form7" << false << "";
    QTest::newRow("third language, Français") << 121.0 << "Form6" << true << "Check1";
    QTest::newRow("third language, English") << 181.0 << "Form7" << true << "Check2";
}

void TstForm4::methodSheet()
{
    QFETCH(double, column);
    QFETCH(QString, sheet);
    QFETCH(bool, viaChooser);
    QFETCH(QString, pick);
    fillRecord(Middle, column);
    QVERIFY(open());
    QTest::mouseClick(button("Command4"), Qt::LeftButton);
    if (viaChooser) {
        QWidget* chooser = waitForWindow(QStringLiteral("Form5"));
        QVERIFY(chooser);
        // The sheet must not be open before a choice is made in the chooser.
        QVERIFY(!openWindowByName(sheet));
        QTest::mouseClick(chooser->findChild<QCheckBox*>(pick), Qt::LeftButton);
        // Picking a box closes the chooser; the test waits for this because it may not happen at
        // once.
        QTRY_VERIFY(!openWindowByName(QStringLiteral("Form5")));
    }
    QWidget* shown = waitForWindow(sheet);
    QVERIFY(shown);
    QVERIFY(!openWindowByName(QStringLiteral("Form5")));
    QVERIFY(!control<QLabel>(shown, "Picture")->pixmap().isNull());
    QCOMPARE(
        control<QLabel>(shown, "Picture")->pixmap().width(), sheet == QLatin1String("Form6") ? 962 : 892);

    // The report window stays usable; a second press raises the same sheet.
    QVERIFY(form->isVisible());
    if (!viaChooser) {
        QTest::mouseClick(button("Command4"), Qt::LeftButton);
        // Expects the same widget, so a second press raises the existing sheet rather than making
        // another.
        QCOMPARE(waitForWindow(sheet), shown);
    }
    // Printing still works with a sheet open. The folder is fresh, so this is file number 1.
    QVERIFY(press().contains(QLatin1String("QVR-report-1.pdf")));
    // The sheet outlives the report window.
    QTest::mouseClick(button("Command2"), Qt::LeftButton);
    QVERIFY(waitForWindow(QStringLiteral("Form3")));
    QTRY_VERIFY(!openWindowByName(QStringLiteral("Form4")));
    QCOMPARE(openWindowByName(sheet), shown);
}

void TstForm4::backShowsTheResultsAndComputedValuesReturn()
{
    fillRecord(Middle);
    QVERIFY(open());
    // This edit should be lost: after going back and reopening, box 23 must show the record's 2.5
    // rounded to no decimals.
    box(23)->setText(QStringLiteral("edited"));
    QTest::mouseClick(button("Command2"), Qt::LeftButton);
    QVERIFY(waitForWindow(QStringLiteral("Form3")));
    QTRY_VERIFY(!openWindowByName(QStringLiteral("Form4")));
    // The results window computed anew; the report shows its values again.
    QVERIFY(open());
    QCOMPARE(box(23)->text(), formatRounded(module1().dblPushDisplacementLeft, 0));
    QVERIFY(box(23)->text() != QLatin1String("edited"));
}

void TstForm4::quitEndsTheProgram()
{
    fillRecord(Steep);
    QVERIFY(open());
    // Command3 must raise the ended count from 0 to 1 and close the report window.
    QTest::mouseClick(button("Command3"), Qt::LeftButton);
    QCOMPARE(installTestHooks().ended, 1);
    QVERIFY(!openWindowByName(QStringLiteral("Form4")));
}

// The window reads its captions up to line 83: one line less stops the
// program with a message and leaves no report window behind.
void TstForm4::tableTooShortStopsTheProgram()
{
    // Tries 82 lines, which must stop the program, then 83 lines, which must open normally. The
    // built table is split on CRLF and trimmed from the end.
    for (int lines : {82, 83}) {
        QStringList table = QString::fromLatin1(builtLangues()).split(QStringLiteral("\r\n"));
        while (table.size() > lines)
            table.removeLast();
        folder->writeLangues(makeLangues(table));
        fillRecord(Middle);
        const bool stops = lines < 83;
        // When the program stops, open returns null and no Form4 window may remain.
        QCOMPARE(open() != nullptr, !stops);
        QCOMPARE(installTestHooks().stops.size(), stops ? 1 : 0);
        QCOMPARE(openWindowByName(QStringLiteral("Form4")) != nullptr, !stops);
        // Clears the expected stop so the next pass and cleanup start from an empty list.
        installTestHooks().stops.clear();
        QCOMPARE(closeEverything(), QStringList());
    }
}

QTEST_MAIN(TstForm4)
#include "tst_form4.moc"
