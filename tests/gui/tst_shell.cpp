// Start window, introduction and structure-type choice, driven as a user would.

#include "core/captions.h"
#include "core/translations.h"
#include "core/program_state.h"
#include "lattice/form11.h"
#include "shell/forms.h"
#include "shell/program.h"
#include "tests/support/testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWheelEvent>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Pads text on the right with blanks to 60 characters and never cuts a longer text. A table line
// is two such fields, so the second language's text starts at column 61, the value the tests
// expect in dblLanguageColumn for English.
QString field(const QString& text)
{
    return text.leftJustified(60, QLatin1Char(' '));
}

// A small table of 181 lines: "FR n" / "EN n" in the two fields of every line.
QStringList smallTable(const QString& header)
{
    QStringList lines{header};
    for (int n = 2; n <= 181; ++n)
        lines.append(field(QStringLiteral("FR %1").arg(n)) + field(QStringLiteral("EN %1").arg(n)));
    return lines;
}

// Header naming the two languages, each in its own 60-character field, so the list gets two
// entries.
const QString kTwoLanguages = field(QStringLiteral("FRANCAIS")) + field(QStringLiteral("ENGLISH"));

// Picks item `index` of the start window's list as the user does.
void pick(int index)
{
    // QVERIFY in a void helper only returns from the helper. A missing start window is logged, but
    // the calling test goes on.
    auto* start = findWindow<FrmLanguage>();
    QVERIFY(start);
    chooseEntry(control<QComboBox>(start, "Combo1"), index);
}

// Joins with commas the object names of the visible labels among Image5..Image22, e.g. "Image5".
// It gives an empty string when no frame is shown. Labels not found are skipped.
QString visibleSlide(QWidget* start)
{
    QString shown;
    for (int n = 5; n <= 22; ++n) {
        auto* img = control<QLabel>(start, QByteArray("Image" + QByteArray::number(n)).constData());
        if (img && img->isVisible())
            shown += (shown.isEmpty() ? QString() : QStringLiteral(",")) + img->objectName();
    }
    return shown;
}

} // namespace

class ShellTest : public QObject {
    Q_OBJECT
private slots:
    // Pins Qt's default locale to C once for the whole class, before any test.
    void initTestCase() { pinTestLocale(); }
    void cleanup();

    void startWindowList();
    void otherSavingsOfTheTable_data();
    void otherSavingsOfTheTable();
    void slideCycle();
    void pickLanguageShowsIntroduction_data();
    void pickLanguageShowsIntroduction();
    void pickWhileIntroductionOpen();
    void paddedHeaderOnLaterLine();
    void languesChangeShowsInNextWindow();
    void tableTextShownAsWritten();
    void structureBoxes_data();
    void structureBoxes();
    void okOpensChosenPath_data();
    void okOpensChosenPath();
    void backAndForth();
    void eachWindowOnce();
    void endsWhenNoWindowIsLeft();
    void exitEndsProgram_data();
    void exitEndsProgram();
    void closedWindowTexts();
    void windowLeftOpenIsReported();
    void badTable_data();
    void badTable();
};

void ShellTest::cleanup()
{
    // closeEverything() returns the names of windows that were still open. An empty list means the
    // test left nothing behind, so a leaked window fails the test that made it.
    QCOMPARE(closeEverything(), QStringList());
}

void ShellTest::startWindowList()
{
    TestFolder folder;
    folder.writeLangues(makeLangues(smallTable(kTwoLanguages)));
    QVERIFY(startProgram());
    QWidget* start = waitForWindow(QStringLiteral("FrmLanguage"));
    QVERIFY(start);
    auto* combo = control<QComboBox>(start, "Combo1");
    // Before any pick, the list shows its prompt text rather than a language.
    QCOMPARE(combo->currentText(), QStringLiteral("Please choose a language "));
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), QStringLiteral("FRANCAIS  "));
    // Each item is ten characters wide: the language name from its 60-character header field, cut
    // to ten and still padded, e.g. "FRANCAIS  ".
    QCOMPARE(combo->itemText(1), QStringLiteral("ENGLISH   "));
    // No frame shows yet, because the slide timer has not ticked.
    QCOMPARE(visibleSlide(start), QString());
    // Typing into the edit field picks nothing, Enter included.
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("ENGLISH   "));
    // Typed text plus Return must not count as a pick, which the checks on strLanguage and Form9
    // below confirm.
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    // Nor does a turn of the mouse wheel over the list.
    QWheelEvent wheel(QPointF(5, 5), combo->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // An angle delta of (0, -120) is one notch of the wheel downward, sent straight to the combo
    // box.
    QApplication::sendEvent(combo, &wheel);
    // An empty strLanguage and no Form9 together show that neither the typing nor the wheel picked
    // an item.
    QVERIFY(module1().strLanguage.isEmpty());
    QVERIFY(!openWindowByName(QStringLiteral("Form9")));
    // The first frame shows after the first 200 ms tick.
    QTRY_COMPARE_WITH_TIMEOUT(visibleSlide(start), QStringLiteral("Image5"), 2000);
}

// The table as other editors save it: LF line ends, UTF-8 with or without
// its mark. The list shows the two names, and the texts keep their accents
// and their columns.
void ShellTest::otherSavingsOfTheTable_data()
{
    QTest::addColumn<QByteArray>("mark");
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::addColumn<bool>("utf8");
    // The Windows-1252 row writes each line with toLatin1; the UTF-8 rows write it with toUtf8.
    // The last row puts the byte-order mark before the first line.
    QTest::newRow("Windows-1252, LF") << QByteArray() << QByteArray("\n") << false;
    QTest::newRow("UTF-8, CR LF") << QByteArray() << QByteArray("\r\n") << true;
    QTest::newRow("UTF-8 with mark, LF") << QByteArray("\xEF\xBB\xBF") << QByteArray("\n") << true;
}

void ShellTest::otherSavingsOfTheTable()
{
    QFETCH(QByteArray, mark);
    QFETCH(QByteArray, lineEnd);
    QFETCH(bool, utf8);
    QStringList lines = smallTable(kTwoLanguages);
    lines[84 - 1] = field(QStringLiteral("Présentation générale")) + field(QStringLiteral("Introduction"));
    QByteArray bytes = mark;
    for (const QString& line : lines)
        bytes += (utf8 ? line.toUtf8() : line.toLatin1()) + lineEnd;
    // false: no table is copied in, so the Langues file holds only the bytes written here.
    TestFolder folder(false);
    folder.writeLangues(bytes);
    QVERIFY(startProgram());
    auto* combo = control<QComboBox>(waitForWindow(QStringLiteral("FrmLanguage")), "Combo1");
    QVERIFY(combo);
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), QStringLiteral("FRANCAIS  "));
    QCOMPARE(combo->itemText(1), QStringLiteral("ENGLISH   "));
    pick(0);
    QWidget* intro = waitForWindow(QStringLiteral("Form9"));
    QVERIFY(intro);
    QCOMPARE(control<QLabel>(intro, "Label1")->text(), field(QStringLiteral("Présentation générale")));
    QCOMPARE(control<QLabel>(intro, "Label18")->text(), field(QStringLiteral("FR 178")));
}

void ShellTest::slideCycle()
{
    TestFolder folder;
    QVERIFY(startProgram());
    auto* start = findWindow<FrmLanguage>();
    QVERIFY(start);
    // Stopping Timer1 leaves Timer1_Timer() called only by this loop, so no real tick can slip in
    // and move the frame.
    start->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    // Ticks 1..18 show Image5..Image22; tick 19 resets and Image22 stays; tick 20 starts again.
    for (int tick = 1; tick <= 38; ++tick) {
        start->Timer1_Timer();
        const int step = (tick - 1) % 19 + 1;
        // Worked example: tick 19 gives step 19 and Image22 stays shown; tick 20 gives step 1 and
        // Image5; tick 38 gives (37 % 19) + 1 = 19 and Image22 again.
        const int shown = step == 19 ? 22 : step + 4;
        QCOMPARE(visibleSlide(start), QStringLiteral("Image%1").arg(shown));
    }
    // The shown frame carries its picture once it has been read.
    auto* last = control<QLabel>(start, "Image22");
    // The picture arrives after the frame is shown, so the test waits for it, then expects it
    // scaled to the label's size.
    QTRY_VERIFY(!last->pixmap().isNull());
    QCOMPARE(last->pixmap().size(), last->size());
}

void ShellTest::pickLanguageShowsIntroduction_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("column");
    QTest::newRow("French") << 0 << 1;
    // Column 1 is the start of the first 60-character field and column 61 the start of the second.
    QTest::newRow("English") << 1 << 61;
}

void ShellTest::pickLanguageShowsIntroduction()
{
    QFETCH(int, index);
    QFETCH(int, column);
    TestFolder folder;
    QWidget* intro = startAndPickLanguage(index);
    QVERIFY(intro);
    // The expected texts come from the same table the program read in the current folder, so the
    // test does not depend on the wording of the copied table.
    const Langues table = readLangues().table;
    QCOMPARE(module1().dblLanguageColumn, double(column));
    QCOMPARE(module1().strLanguage, table.languageNames().at(index));
    QCOMPARE(control<QLabel>(intro, "Label1")->text(), table.text(84, column));
    QCOMPARE(control<QLabel>(intro, "Label5")->text(), table.joined(87, 2, column));
    QCOMPARE(control<QLabel>(intro, "Label18")->text(), table.text(178, column));
    QCOMPARE(control<QPushButton>(intro, "Command2")->text(), table.text(120, column));
    QCOMPARE(module1().strScopeNote2, table.text(180, column));
    QCOMPARE(control<QLabel>(intro, "Label22")->text(),
        module1().strScopeNote1 + module1().strScopeNote2 + module1().strScopeNote3);
    QVERIFY(!module1().strScopeNote1.trimmed().isEmpty());
}

void ShellTest::pickWhileIntroductionOpen()
{
    TestFolder folder;
    folder.writeLangues(makeLangues(smallTable(kTwoLanguages)));
    QWidget* intro = startAndPickLanguage(0);
    QVERIFY(intro);
    pick(1);
    // A pick while the introduction is open stores the new name but keeps column 1. The open Form9
    // keeps its French texts and is not opened again.
    QCOMPARE(module1().strLanguage, QStringLiteral("ENGLISH   "));
    QCOMPARE(module1().dblLanguageColumn, 1.0);
    QCOMPARE(openWindowByName(QStringLiteral("Form9")), intro);
    QCOMPARE(control<QLabel>(intro, "Label1")->text(), field(QStringLiteral("FR 84")));
    // Once the introduction is closed, the next pick opens it in the language picked.
    clickButton(intro, "Command2");
    QTRY_VERIFY(!openWindowByName(QStringLiteral("Form9")));
    pick(1);
    intro = waitForWindow(QStringLiteral("Form9"));
    QVERIFY(intro);
    QCOMPARE(control<QLabel>(intro, "Label1")->text(), field(QStringLiteral("EN 84")));
    // A pick while a later window is open opens the introduction anew over it;
    // the later window keeps its texts.
    clickButton(intro, "Command1");
    QWidget* types = waitForWindow(QStringLiteral("Form10"));
    QVERIFY(types);
    pick(0);
    intro = waitForWindow(QStringLiteral("Form9"));
    QVERIFY(intro);
    QCOMPARE(module1().dblLanguageColumn, 1.0);
    QCOMPARE(control<QLabel>(intro, "Label1")->text(), field(QStringLiteral("FR 84")));
    QCOMPARE(openWindowByName(QStringLiteral("Form10")), types);
    QCOMPARE(control<QCheckBox>(types, "Check3")->text(), field(QStringLiteral("EN 122")));
}

// The header on line 2, running on in blanks past its last language: the
// list shows the two languages and no blank item, and the texts still count
// their lines from the top of the file.
void ShellTest::paddedHeaderOnLaterLine()
{
    TestFolder folder;
    // 60 more blanks make a third, empty field in the header. The list must still show two items.
    QStringList lines = smallTable(kTwoLanguages + QString(60, QLatin1Char(' ')));
    lines.prepend(QStringLiteral("comment line"));
    folder.writeLangues(makeLangues(lines));
    QVERIFY(startProgram());
    auto* combo = control<QComboBox>(findWindow<FrmLanguage>(), "Combo1");
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(1), QStringLiteral("ENGLISH   "));
    pick(1);
    QWidget* intro = waitForWindow(QStringLiteral("Form9"));
    QVERIFY(intro);
    QCOMPARE(module1().dblLanguageColumn, 61.0);
    // Line 84 is the table's "EN 83".
    QCOMPARE(control<QLabel>(intro, "Label1")->text(), field(QStringLiteral("EN 83")));
}

void ShellTest::languesChangeShowsInNextWindow()
{
    TestFolder folder;
    folder.writeLangues(makeLangues(smallTable(kTwoLanguages)));
    QWidget* intro = startAndPickLanguage(0);
    QVERIFY(intro);
    QStringList changed = smallTable(kTwoLanguages);
    changed[122 - 1] = field(QStringLiteral("Un seul portique")) + field(QStringLiteral("Single frame"));
    folder.writeLangues(makeLangues(changed));
    QCOMPARE(control<QLabel>(intro, "Label1")->text(), field(QStringLiteral("FR 84")));
    clickButton(intro, "Command1");
    QWidget* types = waitForWindow(QStringLiteral("Form10"));
    QVERIFY(types);
    QCOMPARE(control<QCheckBox>(types, "Check3")->text(), field(QStringLiteral("Un seul portique")));

    // Emptied (an editor saving it, a sync) the table no longer serves: the
    // texts read last still do, and the run goes on.
    ProgramEvents& events = installTestHooks();
    // An empty file in place of the table: reopening Form9 must still show the texts read last,
    // and events.stops must stay empty, so no stop was reported.
    folder.writeLangues(QByteArray());
    clickButton(types, "Command1");
    intro = waitForWindow(QStringLiteral("Form9"));
    QVERIFY(intro);
    QCOMPARE(control<QLabel>(intro, "Label1")->text(), field(QStringLiteral("FR 84")));
    QCOMPARE(events.stops, QStringList());
}

// A table text is shown as the file holds it, even when it looks like markup.
void ShellTest::tableTextShownAsWritten()
{
    TestFolder folder;
    QStringList lines = smallTable(kTwoLanguages);
    const QString written = QStringLiteral("<b>Intro</b> <i>duction</i>");
    lines[84 - 1] = field(written) + field(QStringLiteral("EN 84"));
    folder.writeLangues(makeLangues(lines));
    QWidget* intro = startAndPickLanguage(0);
    QVERIFY(intro);
    auto* label = control<QLabel>(intro, "Label1");
    QCOMPARE(label->text(), field(written));
    // Drawn as markup, the label would need only the width of "Intro duction".
    QVERIFY(label->sizeHint().width() >= label->fontMetrics().horizontalAdvance(written));
}

void ShellTest::structureBoxes_data()
{
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QString>("ticked");
    // The rows show the rule: the last box clicked sets the choice, even when that click unticks
    // it. A click while another box is ticked leaves none ticked. Check1 means W, Check2 L and
    // Check3 S.
    QTest::addColumn<QString>("chosen"); // S single, W solid web, L lattice
    QTest::newRow("tick 1") << "Check1"
                            << "Check1"
                            << "W";
    QTest::newRow("tick 2") << "Check2"
                            << "Check2"
                            << "L";
    QTest::newRow("tick 3") << "Check3"
                            << "Check3"
                            << "S";
    QTest::newRow("tick 3, untick 3") << "Check3,Check3"
                                      << ""
                                      << "S";
    QTest::newRow("tick 2, then 1") << "Check2,Check1"
                                    << ""
                                    << "W";
    QTest::newRow("tick 2, then 3") << "Check2,Check3"
                                    << ""
                                    << "S";
    QTest::newRow("tick 1, then 2") << "Check1,Check2"
                                    << ""
                                    << "L";
    // Three clicks: Check3 is ticked, Check1 clears both boxes, and Check2 is then ticked alone.
    QTest::newRow("tick 3, then 1, then 2") << "Check3,Check1,Check2"
                                            << "Check2"
                                            << "L";
}

void ShellTest::structureBoxes()
{
    QFETCH(QString, clicks);
    QFETCH(QString, ticked);
    QFETCH(QString, chosen);
    TestFolder folder;
    QVERIFY(startAndPickLanguage(0));
    clickButton(findWindow<Form9>(), "Command1");
    QWidget* types = waitForWindow(QStringLiteral("Form10"));
    QVERIFY(types);
    for (const QString& name : clicks.split(QLatin1Char(',')))
        clickButton(types, name.toLatin1().constData());
    // Collects the ticked boxes in Check1..Check3 order, so the joined names compare with the
    // "ticked" column as written.
    QStringList tickedNow;
    for (const char* name : {"Check1", "Check2", "Check3"})
        if (control<QCheckBox>(types, name)->isChecked())
            tickedNow.append(QLatin1String(name));
    QCOMPARE(tickedNow.join(QLatin1Char(',')), ticked);
    const Module1& m = module1();
    // Each of the three flags is printed as a digit. Exactly one must be 1, e.g. "001" for the
    // lattice choice.
    const QString flags = QStringLiteral("%1%2%3")
                              .arg(m.intSinglePortalFrame)
                              .arg(m.intSolidWebFrames)
                              .arg(m.intLatticeFrames);
    const QString expected = chosen == QLatin1String("S") ? "100"
        : chosen == QLatin1String("W")                    ? "010"
                                                          : "001";
    QCOMPARE(flags, expected);
}

void ShellTest::okOpensChosenPath_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("opens");
    QTest::newRow("single portal frame") << "Check3"
                                         << "Form17";
    QTest::newRow("solid web") << "Check1"
                               << "Form2";
    QTest::newRow("lattice") << "Check2"
                             << "Form11";
    // No box clicked: OK opens nothing, and only the start window remains.
    QTest::newRow("nothing chosen") << ""
                                    << "";
}

void ShellTest::okOpensChosenPath()
{
    QFETCH(QString, box);
    QFETCH(QString, opens);
    TestFolder folder;
    QVERIFY(startAndPickLanguage(0));
    clickButton(findWindow<Form9>(), "Command1");
    QWidget* types = waitForWindow(QStringLiteral("Form10"));
    if (!box.isEmpty())
        clickButton(types, box.toLatin1().constData());
    // Command3 is OK. It closes Form10 and opens the window for the choice stored in the program's
    // state.
    clickButton(types, "Command3");
    QStringList expected{QStringLiteral("FrmLanguage")};
    if (!opens.isEmpty())
        expected.append(opens);
    // Sorted so the comparison does not hang on the order of the list, which is written sorted
    // elsewhere too, e.g. Form8, Form9, FrmLanguage.
    std::sort(expected.begin(), expected.end());
    QTRY_COMPARE(visibleWindows(), expected);
    QVERIFY(!openWindowByName(QStringLiteral("Form10")));
}

void ShellTest::backAndForth()
{
    TestFolder folder;
    // English, then the lattice box, ends on Form11.
    QVERIFY(openPathFromStart(1, "Check2"));
    // Going back to the structure-type window: boxes unticked, the choice kept.
    findWindow<Form11>()->close();
    // Form10 is reopened directly. Its boxes come up unticked, but intLatticeFrames stays set from
    // the earlier choice.
    openWindow<Form10>();
    QWidget* types = waitForWindow(QStringLiteral("Form10"));
    for (const char* name : {"Check1", "Check2", "Check3"})
        QVERIFY(!control<QCheckBox>(types, name)->isChecked());
    clickButton(types, "Command1"); // "Précédent" to the introduction
    QWidget* intro = waitForWindow(QStringLiteral("Form9"));
    QVERIFY(intro);
    QVERIFY(!openWindowByName(QStringLiteral("Form10")));
    clickButton(intro, "Command1");
    types = waitForWindow(QStringLiteral("Form10"));
    clickButton(types, "Command3"); // OK without a new click: the lattice path again
    QVERIFY(waitForWindow(QStringLiteral("Form11")));
    clickButton(findWindow<Form11>(), "Command3"); // its "Précédent"
    QVERIFY(waitForWindow(QStringLiteral("Form10")));
    clickButton(findWindow<Form10>(), "Command1");
    clickButton(waitForWindow(QStringLiteral("Form9")), "Command2"); // back to the start window
    // Leaving by the back buttons closes each window on the way, down to the start window alone.
    QTRY_COMPARE(visibleWindows(), QStringList{QStringLiteral("FrmLanguage")});
}

void ShellTest::eachWindowOnce()
{
    TestFolder folder;
    QWidget* intro = startAndPickLanguage(0);
    // A second pick of the same language while Form9 is open returns the same window, not a second
    // one.
    pick(0);
    QCOMPARE(openWindowByName(QStringLiteral("Form9")), intro);
    auto* start = findWindow<FrmLanguage>();
    clickButton(start, "Command1");
    QWidget* addLanguage = waitForWindow(QStringLiteral("Form8"));
    QVERIFY(addLanguage);
    // A second click on Command1 leaves the one Form8 already open.
    clickButton(start, "Command1");
    QCOMPARE(openWindowByName(QStringLiteral("Form8")), addLanguage);
    QCOMPARE(visibleWindows(), (QStringList{"Form8", "Form9", "FrmLanguage"}));
    auto* page = control<QLabel>(addLanguage, "Image1");
    // Image1 holds its picture at that picture's own size, 420 by 497.
    QCOMPARE(page->pixmap().size(), QSize(420, 497));
}

void ShellTest::endsWhenNoWindowIsLeft()
{
    TestFolder folder;
    // installTestHooks() returns the counters of program events. allClosed and ended start at 0
    // here.
    ProgramEvents& events = installTestHooks();
    QWidget* intro = startAndPickLanguage(0);
    QVERIFY(intro);
    findWindow<FrmLanguage>()->close(); // the start window's close box
    // OK closes the introduction before the structure-type window opens:
    // the program goes on, since a window is open again by then.
    clickButton(intro, "Command1");
    QWidget* types = waitForWindow(QStringLiteral("Form10"));
    QVERIFY(types);
    // The short wait lets any deferred check on closed windows run before allClosed is read.
    QTest::qWait(20);
    QCOMPARE(events.allClosed, 0);
    types->close();
    // Closing the last window counts once in allClosed but does not count as ended, unlike the
    // quit buttons.
    QTRY_COMPARE(events.allClosed, 1);
    QCOMPARE(events.ended, 0);
}

void ShellTest::exitEndsProgram_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::newRow("start window Exit") << "FrmLanguage"
                                       << "Command2";
    QTest::newRow("introduction Quitter") << "Form9"
                                          << "Command3";
    QTest::newRow("structure type Quitter") << "Form10"
                                            << "Command2";
}

void ShellTest::exitEndsProgram()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    TestFolder folder;
    ProgramEvents& events = installTestHooks();
    QVERIFY(startAndPickLanguage(0));
    if (window == QLatin1String("Form10"))
        clickButton(findWindow<Form9>(), "Command1");
    QWidget* w = waitForWindow(window);
    QVERIFY(w);
    clickButton(w, button.toLatin1().constData());
    // Compared at once, with no QTRY: the button ends the program, and closes every window, within
    // the click itself.
    QCOMPARE(events.ended, 1);
    QVERIFY(openWindows().isEmpty());
}

void ShellTest::closedWindowTexts()
{
    TestFolder folder;
    QVERIFY(startAndPickLanguage(1));
    clickButton(findWindow<Form9>(), "Command1");
    QVERIFY(waitForWindow(QStringLiteral("Form10")));
    const Module1 before = module1();
    QString error;
    // Builds the introduction's texts for column 61 without opening Form9. error stays empty on
    // success.
    const auto texts = ::closedWindowTexts(kForm9CaptionList, 61, &error, QStringLiteral("test"));
    QVERIFY(error.isEmpty());
    const Langues table = readLangues().table;
    QCOMPARE(texts.value(QStringLiteral("Label22")), table.joined(179, 3, 61));
    QCOMPARE(texts.value(QStringLiteral("Label13")), table.joined(169, 2, 61));
    // Nothing opened, nothing written.
    QVERIFY(!openWindowByName(QStringLiteral("Form9")));
    // The values copied before the call must be unchanged, since nothing should be written to
    // module1() here.
    QCOMPARE(module1().dblLanguageColumn, before.dblLanguageColumn);
    QCOMPARE(module1().strScopeNote1, before.strScopeNote1);
}

void ShellTest::badTable_data()
{
    QTest::addColumn<QString>("kind");
    // message is a piece of text that the single stop report must contain.
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "missing"
                             << "cannot be found";
    QTest::newRow("unreadable") << "unreadable"
                                << "cannot be read: it is a folder";
    QTest::newRow("a named pipe") << "fifo"
                                  << "cannot be read: it is a named pipe (FIFO), not a regular file";
    QTest::newRow("no line end") << "oneline"
                                 << "has no line ends";
    QTest::newRow("no FRANCAIS line") << "noheader"
                                      << "FRANCAIS";
    QTest::newRow("180 lines") << "short"
                               << "has 180 lines";
}

void ShellTest::badTable()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    // false: with no table copied in, the "missing" row needs no further setup.
    TestFolder folder(false);
    ProgramEvents& events = installTestHooks();
    QStringList lines = smallTable(kTwoLanguages);
    if (kind == QLatin1String("unreadable")) {
        QDir().mkdir(folder.filePath(QStringLiteral("Langues"))); // a folder cannot be read as a file
    } else if (kind == QLatin1String("fifo")) {
        // A named pipe with mode 0600 takes the place of the file. Reading it must be refused, not
        // waited on.
        QCOMPARE(
            ::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("Langues"))).constData(), 0600), 0);
    } else if (kind == QLatin1String("oneline")) {
        // Removing every CR LF leaves the whole table on one line.
        folder.writeLangues(makeLangues(lines).replace("\r\n", ""));
    } else if (kind == QLatin1String("noheader")) {
        // The header is lowercase, so no line carries "FRANCAIS" as the program looks for it.
        lines[0] = QStringLiteral("francais");
        folder.writeLangues(makeLangues(lines));
    } else if (kind == QLatin1String("short")) {
        // 180 lines: one short of the 181 that smallTable makes.
        lines.removeLast();
        folder.writeLangues(makeLangues(lines));
    }
    const bool started = startProgram();
    // With 180 lines the start window still opens. The stop comes only with the pick that would
    // open the introduction.
    if (kind == QLatin1String("short")) {
        // The start window only needs the header; the introduction needs all 181 lines.
        QVERIFY(started);
        pick(0);
    } else {
        QVERIFY(!started);
    }
    // Exactly one stop is reported. It names both the cause and the Langues file, and afterwards
    // no window is left.
    QCOMPARE(events.stops.size(), 1);
    QVERIFY2(events.stops.first().contains(message), qPrintable(events.stops.first()));
    QVERIFY2(events.stops.first().contains(QStringLiteral("Langues")), qPrintable(events.stops.first()));
    QVERIFY(openWindows().isEmpty());
}

// The check every cleanup() makes: a window that escaped closing is named.
void ShellTest::windowLeftOpenIsReported()
{
    auto* stray = new Form8; // made outside the registry, as a leaked window would be
    stray->show();
    // closeEverything() reports the stray by name. After the test deletes it, a second call
    // returns an empty list.
    QCOMPARE(closeEverything(), QStringList{QStringLiteral("Form8")});
    delete stray;
    QCOMPARE(closeEverything(), QStringList());
}

QTEST_MAIN(ShellTest)
#include "tst_shell.moc"
