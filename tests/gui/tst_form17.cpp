// The single portal frame window driven as a user drives it.

#include "tests/support/testsupport.h"

#include "core/captions.h"
#include "core/translations.h"
#include "core/program_state.h"
#include "core/results.h"
#include "report/model.h"
#include "shell/forms.h"
#include "report/printer.h"
#include "report/printjob.h"
#include "singleframe/form17.h"
#include "solidweb/form2.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QToolTip>
#include <QtTest>

#include <memory>

namespace {

// Runs a tool and returns its standard output as UTF-8. If the tool has not finished within 30
// seconds, the result is empty, so a caller's contains() or split() then fails instead of waiting.
QString runTool(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Text without any blank: the PDF places pieces, and how many blanks a text
// extractor puts back between them varies.
QString squeezed(QString text)
{
    // Every whitespace character goes, including newlines and form feeds, so both sides of a
    // comparison must be squeezed the same way.
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

} // namespace

class TstForm17 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opening_data();
    void opening();
    void headingFromOpenStructureWindow();
    void results_data();
    void results();
    void noFigure_data();
    void noFigure();
    void everyKeystrokeRecomputes();
    void emptyingABoxClearsTheResult();
    void zeroLeavesTheResult_data();
    void zeroLeavesTheResult();
    void limits_data();
    void limits();
    void decimalComma();
    void refusesWhatIsNotALength_data();
    void refusesWhatIsNotALength();
    void pastedNegativeRefused_data();
    void pastedNegativeRefused();
    void secondVisitStartsFromZero();
    void backAndQuit();
    void printWritesTheTwoPages_data();
    void printWritesTheTwoPages();
    void windowClosedWhilePrintingKeepsTheReport();
    void shortTableStops_data();
    void shortTableStops();

private:
    // The language column is set before opening because the window reads its texts from that
    // column. The opened window is kept in form for the helpers below.
    Form17* open(double column = 1);
    QLineEdit* box(const char* name) const { return ::control<QLineEdit>(form, name); }
    QWidget* control(const char* name) const { return ::control(form, name); }
    // "PRINT" is the button named Command3.
    QPushButton* print() const { return ::control<QPushButton>(form, "Command3"); }
    void type(const char* boxName, const QString& text);

    // A fresh folder is made for each test in init and dropped in cleanup, only after every window
    // is closed.
    std::unique_ptr<TestFolder> folder;
    Form17* form = nullptr;
};

void TstForm17::initTestCase()
{
    pinTestLocale();
    setIgnoreDefaultPrinter(true); // as on a machine without a printer: a PDF in the current folder
}

// The folder and the hooks are renewed for each test, so the stops and ends that a test counts are
// its own.
void TstForm17::init()
{
    folder = std::make_unique<TestFolder>();
    installTestHooks();
}

void TstForm17::cleanup()
{
    // decimalComma makes French the default locale; this puts the C locale back so the next test
    // parses dots again.
    QLocale::setDefault(QLocale::c());
    // Cleared before the windows close, so no test helper is left holding a window that is about
    // to be deleted.
    form = nullptr;
    QCOMPARE(closeEverything(), QStringList());
    QVERIFY(openWindows().isEmpty());
    folder.reset();
}

Form17* TstForm17::open(double column)
{
    module1().dblLanguageColumn = column;
    form = openWindow<Form17>();
    return form;
}

// Replaces the box text keystroke by keystroke, as a user would.
void TstForm17::type(const char* boxName, const QString& text)
{
    QLineEdit* b = box(boxName);
    // Selecting all and pressing Backspace removes the old text in one keystroke, so the window
    // sees an emptied box before the new characters arrive one by one.
    b->selectAll();
    if (!b->text().isEmpty())
        QTest::keyClick(b, Qt::Key_Backspace);
    QTest::keyClicks(b, text);
}

void TstForm17::opening_data()
{
    // Column 1 is read as French and column 61 as English, the same values that open() stores as
    // the language column.
    QTest::addColumn<double>("column");
    QTest::newRow("French") << 1.0;
    QTest::newRow("English") << 61.0;
}

void TstForm17::opening()
{
    QFETCH(double, column);
    module1().dblSpanLength = 7; // left by an earlier run
    module1().dblPortalHeight = 3;
    QVERIFY(open(column));
    QVERIFY(waitForWindow("Form17"));

    const LanguesRead read = readLangues();
    QVERIFY(read.ok());
    const Langues& t = read.table;
    auto textOf = [&](const char* name) {
        QWidget* w = control(name);
        if (auto* l = qobject_cast<QLabel*>(w))
            return l->text();
        if (auto* b = qobject_cast<QPushButton*>(w))
            return b->text();
        return QStringLiteral("<no control %1>").arg(QLatin1String(name));
    };
    QCOMPARE(textOf("Label12"), t.text(122, column));
    for (const Caption& c : kForm17CaptionList)
        QCOMPARE(textOf(c.control), t.text(c.line, column));

    // Opening resets the record's span and height to zero, whatever an earlier run left in them.
    QCOMPARE(module1().dblSpanLength, 0.0);
    QCOMPARE(module1().dblPortalHeight, 0.0);
    QVERIFY(!print()->isEnabled());
    // Until both lengths are entered, the figures, the verdicts, the arrow lines and the warnings
    // stay hidden.
    for (const char* hidden :
        {"Line2", "Line3", "Line4", "Label5", "Label6", "Label7", "Label9", "Label10", "Label8", "Label4(2)",
            "Text3", "Text4", "Label11", "Image3", "Image4", "lblWarningL", "lblWarningH"})
        QVERIFY2(!control(hidden)->isVisible(), hidden);
    for (const char* shown : {"Label12", "Label3", "Label1", "Text1", "Label4(1)", "Label2", "Text2",
             "Label4(0)", "Image1", "Line1", "Image2", "Command1", "Command2"})
        QVERIFY2(control(shown)->isVisible(), shown);
    QVERIFY(box("Text1")->text().isEmpty());
    QVERIFY(box("Text2")->text().isEmpty());
}

// With the structure-type window Form10 open, Label12 copies Check3's current text rather than the
// table line.
void TstForm17::headingFromOpenStructureWindow()
{
    module1().dblLanguageColumn = 1;
    auto* types = openWindow<Form10>();
    QVERIFY(types);
    ::control<QCheckBox>(types, "Check3")->setText(QStringLiteral("As shown now"));
    QVERIFY(open());
    QCOMPARE(::control<QLabel>(form, "Label12")->text(), QStringLiteral("As shown now"));
}

void TstForm17::results_data()
{
    QTest::addColumn<QString>("span");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<bool>("risk");
    QTest::addColumn<QString>("displacement");
    // Worked numbers: 4000/10000 = 0.4 is at the risk threshold, and d shows "/" when there is a
    // risk. 3999/10000 = 0.3999 is also shown as 0.4 but is no risk, so the verdict uses the
    // unrounded ratio. d = L/200 gives 10000/200 = 50, 20000/200 = 100 and 12345/200 = 61.725, and
    // H/L = 4000/12345 gives 0.324.
    QTest::newRow("10000/4000 at the threshold") << "10000"
                                                 << "4000"
                                                 << "0.4" << true << "/";
    QTest::newRow("10000/3999 shown 0.4, no risk") << "10000"
                                                   << "3999"
                                                   << "0.4" << false << "50";
    QTest::newRow("20000/5000") << "20000"
                                << "5000"
                                << "0.25" << false << "100";
    QTest::newRow("12345/4000 d unrounded") << "12345"
                                            << "4000"
                                            << "0.324" << false << "61.725";
}

void TstForm17::results()
{
    QFETCH(QString, span);
    QFETCH(QString, height);
    QFETCH(bool, risk);
    QVERIFY(open());
    type("Text1", span);
    // Only L is given at this point, so the figures stay hidden and "PRINT" stays off.
    QVERIFY(!print()->isEnabled()); // H still missing
    QVERIFY(!control("Text3")->isVisible());
    type("Text2", height);

    QCOMPARE(module1().dblSpanLength, span.toDouble());
    QCOMPARE(module1().dblPortalHeight, height.toDouble());
    QTEST(box("Text3")->text(), "ratio");
    QTEST(box("Text4")->text(), "displacement");
    QCOMPARE(control("Label9")->isVisible(), risk);
    QCOMPARE(control("Label7")->isVisible(), !risk);
    // The two verdict labels take the same place, so only one of them can be seen at a time.
    QCOMPARE(control("Label9")->geometry(), control("Label7")->geometry());
    QVERIFY(print()->isEnabled());
    for (const char* shown :
        {"Line2", "Line3", "Line4", "Label5", "Label6", "Label8", "Label10", "Label4(2)", "Text3", "Text4"})
        QVERIFY2(control(shown)->isVisible(), shown);
}

// Edge values. A ratio or a displacement that is not a finite number leaves
// no figure that means anything: both boxes show "/", no verdict (nor the
// arrow to it) is shown, and the window says, in the words of this path, that
// these inputs give no result. "PRINT" stays enabled, as on the other paths,
// and the paper shows the same "/", no verdict and the message.
void TstForm17::noFigure_data()
{
    QTest::addColumn<QString>("span");
    QTest::addColumn<double>("column");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("verdict"); // the verdict label shown, or none
    QTest::addColumn<QString>("displacement");
    // Worked numbers with H = 5000: d = L x 5 / 1000 overflows at 1e308 and 3.6e307, since 3.6e307
    // x 5 exceeds the double range. At 3.5e307, 1.75e308 still fits, so d = 1.75E+305 and H/L is
    // shown as 0. H/L = 5000/1e-308 is infinite, while 5000/1e-300 = 5E+303 is finite, a risk, so
    // d shows "/".
    QTest::newRow("L 1e308: d = L x 5 overflows") << "1e308" << 61.0 << "/"
                                                  << ""
                                                  << "/";
    QTest::newRow("L 3.6e307: d = L x 5 overflows, French") << "3.6e307" << 1.0 << "/"
                                                            << ""
                                                            << "/";
    QTest::newRow("L 3.5e307: d is still a number") << "3.5e307" << 61.0 << "0"
                                                    << "Label7"
                                                    << "1.75E+305";
    QTest::newRow("L 1e-308: H/L overflows") << "1e-308" << 61.0 << "/"
                                             << ""
                                             << "/";
    QTest::newRow("L 1e-308: H/L overflows, French") << "1e-308" << 1.0 << "/"
                                                     << ""
                                                     << "/";
    QTest::newRow("L 1e-300: H/L is a number, at risk") << "1e-300" << 61.0 << "5E+303"
                                                        << "Label9"
                                                        << "/";
}

void TstForm17::noFigure()
{
    QFETCH(QString, span);
    QFETCH(double, column);
    QFETCH(QString, ratio);
    QFETCH(QString, verdict);
    QFETCH(QString, displacement);
    // A row with a verdict label is a row with a result; an empty verdict means the no-result
    // case.
    const bool result = !verdict.isEmpty();
    QVERIFY(open(column));
    type("Text1", span);
    type("Text2", QStringLiteral("5000"));
    QCOMPARE(box("Text3")->text(), ratio);
    QCOMPARE(box("Text4")->text(), displacement);
    QCOMPARE(control("Label7")->isVisible(), verdict == QLatin1String("Label7"));
    QCOMPARE(control("Label9")->isVisible(), verdict == QLatin1String("Label9"));
    for (const char* arrow : {"Line2", "Line3", "Line4"})
        QVERIFY2(control(arrow)->isVisible() == result, arrow);
    auto* message = ::control<QLabel>(form, "lblNoResult");
    QCOMPARE(message->isVisible(), !result);
    const QString said = noResultMessage(ResultPath::SingleFrame, column);
    QCOMPARE(message->text(), result ? QString() : said);
    QVERIFY(print()->isEnabled());

    // buildReport fills the document and returns an empty string when it succeeds. Only the
    // non-empty lines of page 2 are gathered for the checks.
    ReportDocument doc;
    QCOMPARE(form->buildReport(&doc), QString());
    QStringList page2;
    for (const PrintedLine& line : doc.printedLines())
        if (line.page == 2 && !line.empty)
            page2 << line.text();
    const QString verdictText = result ? ::control<QLabel>(form, verdict.toLatin1().constData())->text() : "";
    QVERIFY2(page2.contains(QStringLiteral("    H/L = ") + ratio + QStringLiteral("    ") + verdictText),
        qPrintable(page2.join(QLatin1Char('\n'))));
    QVERIFY(page2.contains(
        QStringLiteral("    d = ") + displacement + " mm    " + ::control<QLabel>(form, "Label10")->text()));
    // The lines are joined and simplified because the message may be split over several printed
    // lines. It must be present exactly when there is no result.
    QCOMPARE(page2.join(QLatin1Char(' ')).simplified().contains(said), !result);
    // Once both figures are numbers again, the message goes.
    type("Text1", QStringLiteral("20000"));
    QVERIFY(!message->isVisible());
    QVERIFY(control("Label7")->isVisible());
    QVERIFY(control("Line2")->isVisible());
}

void TstForm17::everyKeystrokeRecomputes()
{
    QVERIFY(open());
    type("Text2", "5000");
    QLineEdit* l = box("Text1");
    // With H = 5000, the keystrokes make L 2, 20, 200, 2000 and 20000, so H/L goes 2500, 250, 25,
    // 2.5, 0.25. Only the last is below 0.4, so d shows "/" until it becomes 20000/200 = 100.
    const QStringList ratios = {"2500", "250", "25", "2.5", "0.25"};
    for (int i = 0; i < ratios.size(); ++i) {
        QTest::keyClick(l, i == 0 ? Qt::Key_2 : Qt::Key_0);
        QCOMPARE(box("Text3")->text(), ratios[i]);
        QCOMPARE(box("Text4")->text(), i < 4 ? QStringLiteral("/") : QStringLiteral("100"));
    }
    QCOMPARE(module1().dblSpanLength, 20000.0);
    QVERIFY(control("Label7")->isVisible());
    QVERIFY(!control("Label9")->isVisible());
}

void TstForm17::emptyingABoxClearsTheResult()
{
    QVERIFY(open());
    type("Text1", "10000");
    type("Text2", "4000");
    QVERIFY(print()->isEnabled());

    QLineEdit* l = box("Text1");
    l->selectAll();
    QTest::keyClick(l, Qt::Key_Backspace);
    // An emptied box stores 0 and clears both figures. The verdict from 4000/10000 = 0.4, a risk,
    // stays on screen.
    QCOMPARE(module1().dblSpanLength, 0.0);
    QCOMPARE(box("Text3")->text(), QString());
    QCOMPARE(box("Text4")->text(), QString());
    QVERIFY(!print()->isEnabled());
    // The labels and the verdict stay as they were until both values are back.
    QVERIFY(control("Label6")->isVisible());
    QVERIFY(control("Label9")->isVisible());
    QVERIFY(!control("Label7")->isVisible());

    QTest::keyClicks(l, "20000");
    // 4000/20000 = 0.2 is no risk, so the verdict switches and "PRINT" comes back.
    QCOMPARE(box("Text3")->text(), QStringLiteral("0.2"));
    QVERIFY(control("Label7")->isVisible());
    QVERIFY(!control("Label9")->isVisible());
    QVERIFY(print()->isEnabled());
}

// A box whose text reads as 0 leaves the result area as it was, whatever it
// showed, but "PRINT" is off until both boxes read numbers again: the paper
// never puts an L or H beside results computed from others. A number not
// finished yet counts as an emptied box and clears the figures.
void TstForm17::zeroLeavesTheResult_data()
{
    QTest::addColumn<QString>("span");
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("zero");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("displacement");
    QTest::newRow("L overtyped as 0") << "20000"
                                      << "Text1"
                                      << "0"
                                      << "0.25"
                                      << "100";
    QTest::newRow("H overtyped as 0.00") << "10000"
                                         << "Text2"
                                         << "0.00"
                                         << "0.5"
                                         << "/";
    QTest::newRow("L overtyped as 0 after no result") << "1e308"
                                                      << "Text1"
                                                      << "0"
                                                      << "/"
                                                      << "/";
}

void TstForm17::zeroLeavesTheResult()
{
    QFETCH(QString, span);
    QFETCH(QString, boxName);
    QFETCH(QString, zero);
    QVERIFY(open(61));
    type("Text1", span);
    type("Text2", "5000");
    const QString message = ::control<QLabel>(form, "lblNoResult")->text();
    // A snapshot of the verdicts, the message and an arrow line, compared after the zero is typed.
    const QList<bool> shown = {control("Label7")->isVisible(), control("Label9")->isVisible(),
        control("lblNoResult")->isVisible(), control("Line2")->isVisible()};

    // Typed over the selected text, as a user overtypes a value.
    const QByteArray name = boxName.toLatin1();
    typeInto(box(name.constData()), zero);
    // The zero is stored all the same, in the record field of the box that was overtyped.
    QCOMPARE(boxName == QLatin1String("Text1") ? module1().dblSpanLength : module1().dblPortalHeight, 0.0);
    QTEST(box("Text3")->text(), "ratio");
    QTEST(box("Text4")->text(), "displacement");
    QCOMPARE((QList<bool>{control("Label7")->isVisible(), control("Label9")->isVisible(),
                 control("lblNoResult")->isVisible(), control("Line2")->isVisible()}),
        shown);
    QCOMPARE(::control<QLabel>(form, "lblNoResult")->text(), message);
    QVERIFY(!print()->isEnabled());
    // Typed again: the results of both boxes, and "PRINT" on.
    typeInto(box(name.constData()), boxName == QLatin1String("Text1") ? span : QStringLiteral("5000"));
    QTEST(box("Text3")->text(), "ratio");
    QVERIFY(print()->isEnabled());

    // "+" is kept while typing (it may become a number) but is no value yet.
    type(name.constData(), QStringLiteral("+"));
    QCOMPARE(box("Text3")->text(), QString());
    QCOMPARE(box("Text4")->text(), QString());
    QVERIFY(!control("lblNoResult")->isVisible());
    QVERIFY(!print()->isEnabled());
    // A 0 now leaves the emptied figures empty.
    typeInto(box(name.constData()), zero);
    QCOMPARE(box("Text3")->text(), QString());
    QVERIFY(!print()->isEnabled());
}

void TstForm17::limits_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("warned");
    // 30000 for L and 12500 for H are the last values without a warning; half a unit more shows
    // the warning for that box only.
    QTest::newRow("L 30000") << "Text1"
                             << "30000"
                             << "5000" << false;
    QTest::newRow("L 30000.5") << "Text1"
                               << "30000.5"
                               << "5000" << true;
    QTest::newRow("H 12500") << "Text2"
                             << "12500"
                             << "20000" << false;
    QTest::newRow("H 12500.5") << "Text2"
                               << "12500.5"
                               << "20000" << true;
}

void TstForm17::limits()
{
    QFETCH(QString, boxName);
    QFETCH(QString, value);
    QFETCH(QString, other);
    QFETCH(bool, warned);
    const bool isSpan = boxName == QLatin1String("Text1");
    QVERIFY(open());
    type(isSpan ? "Text2" : "Text1", other);
    type(isSpan ? "Text1" : "Text2", value);

    QCOMPARE(control(isSpan ? "lblWarningL" : "lblWarningH")->isVisible(), warned);
    QVERIFY(!control(isSpan ? "lblWarningH" : "lblWarningL")->isVisible());
    // The value is kept and used all the same.
    const double stored = isSpan ? module1().dblSpanLength : module1().dblPortalHeight;
    QCOMPARE(stored, value.toDouble());
    QVERIFY(print()->isEnabled());
    QVERIFY(!box("Text3")->text().isEmpty());
    // The warning is a label in the window; no other window opens for it.
    QCOMPARE(visibleWindows(), QStringList{QStringLiteral("Form17")}); // no dialog

    // Back within the range, the warning goes.
    type(isSpan ? "Text1" : "Text2", "1000");
    QVERIFY(!control(isSpan ? "lblWarningL" : "lblWarningH")->isVisible());
}

void TstForm17::decimalComma()
{
    // With French as the default locale, the comma is the decimal mark in what is typed and in
    // what is shown.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QVERIFY(open());
    type("Text1", "12345,6");
    type("Text2", "4000");
    QCOMPARE(module1().dblSpanLength, 12345.6);
    QCOMPARE(box("Text3")->text(), QStringLiteral("0,324"));
    // 4000/12345.6 = 0.32401 is shown as 0,324, and 12345.6/200 = 61.728.
    QCOMPARE(box("Text4")->text(), QStringLiteral("61,728"));
}

// Typed over a selected H: a refused keystroke leaves what the box could
// take; a text that is no number yet counts as an emptied box (no figures,
// no "PRINT") and is emptied, with a tip, when the box is left.
void TstForm17::refusesWhatIsNotALength_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("left"); // the box's text once left by Tab
    // Refused keystrokes are simply dropped. In "40.0.5" the second dot goes, giving 40.05. In the
    // C locale the comma goes, giving 40005. A lone "." and "4e" are kept as text but store 0.
    QTest::newRow("letters") << "4x0a00"
                             << "4000" << 4000.0 << "4000";
    QTest::newRow("minus sign") << "-4000"
                                << "4000" << 4000.0 << "4000";
    QTest::newRow("second separator") << "40.0.5"
                                      << "40.05" << 40.05 << "40.05";
    QTest::newRow("comma with a decimal dot") << "4000,5"
                                              << "40005" << 40005.0 << "40005";
    QTest::newRow("lone separator") << "."
                                    << "." << 0.0 << "";
    QTest::newRow("unfinished exponent") << "4e"
                                         << "4e" << 0.0 << "";
}

void TstForm17::refusesWhatIsNotALength()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(double, stored);
    QFETCH(QString, left);
    QVERIFY(open(61));
    // French chosen in the start window since: the English window's tips stay English.
    module1().dblLanguageColumn = 1;
    // The window must be active for the focus, the Tab key and the tooltip to behave as they do
    // for a user.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    type("Text1", "20000");
    type("Text2", "5000");
    QVERIFY(print()->isEnabled());
    QLineEdit* h = box("Text2");
    h->setFocus();
    typeInto(h, typed);
    QCOMPARE(h->text(), kept);
    QCOMPARE(module1().dblPortalHeight, stored);
    // A stored value of 0 marks the rows whose text is not yet a number.
    const bool number = stored != 0;
    QCOMPARE(box("Text3")->text().isEmpty(), !number);
    QCOMPARE(print()->isEnabled(), number);
    QTest::keyClick(h, Qt::Key_Tab);
    QTRY_VERIFY(!h->hasFocus());
    QCOMPARE(h->text(), left);
    QCOMPARE(module1().dblPortalHeight, stored);
    QCOMPARE(print()->isEnabled(), number);
    if (!number) {
        // The tip quotes the refused text exactly as it was typed.
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(
            QToolTip::text(), QStringLiteral("\"%1\" is not a number: the box is now empty.").arg(typed));
    }
    QCOMPARE(visibleWindows(), QStringList{QStringLiteral("Form17")});
}

// A negative length is refused by its value, whatever its minus sign: a
// pasted "−20000" (U+2212) leaves the box and the result as they were.
void TstForm17::pastedNegativeRefused_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::newRow("U+2212") << "\u221220000";
    QTest::newRow("ASCII minus") << "-20000";
    // Blanks around the text and an exponent are read too, and the value is -25000, so this paste
    // is refused like the others.
    QTest::newRow("U+2212 with blanks and a decimal mark") << " \u22122.5e4 ";
}

void TstForm17::pastedNegativeRefused()
{
    QFETCH(QString, pasted);
    QVERIFY(open());
    // Starting from L = 1 makes sure the accepted paste really changes the figures, to 0.25 and
    // 100.
    type("Text1", "1");
    type("Text2", "5000");
    auto paste = [this](const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        box("Text1")->selectAll();
        box("Text1")->paste();
    };
    paste(QStringLiteral("20000")); // a paste that is taken
    QCOMPARE(box("Text1")->text(), QStringLiteral("20000"));
    paste(pasted);
    QCOMPARE(box("Text1")->text(), QStringLiteral("20000"));
    QCOMPARE(module1().dblSpanLength, 20000.0);
    QCOMPARE(box("Text3")->text(), QStringLiteral("0.25"));
    QCOMPARE(box("Text4")->text(), QStringLiteral("100"));
}

void TstForm17::secondVisitStartsFromZero()
{
    QVERIFY(open());
    type("Text1", "20000");
    type("Text2", "5000");
    form->close();
    QTRY_VERIFY(!findWindow<Form17>());
    // A solid-web run leaves span and height in metres.
    module1().dblSpanLength = 24.5;
    module1().dblPortalHeight = 6.2;

    // Reopening resets span and height to zero. With only H typed, no figure shows and "PRINT"
    // stays off.
    QVERIFY(open());
    QCOMPARE(module1().dblSpanLength, 0.0);
    QCOMPARE(module1().dblPortalHeight, 0.0);
    type("Text2", "5000");
    QVERIFY(!control("Text3")->isVisible());
    QVERIFY(!print()->isEnabled());
    type("Text1", "20000");
    QCOMPARE(box("Text3")->text(), QStringLiteral("0.25"));
}

void TstForm17::backAndQuit()
{
    QVERIFY(open());
    // Command1 returns to the structure-type window Form10 and closes this one.
    QTest::mouseClick(::control<QPushButton>(form, "Command1"), Qt::LeftButton);
    QVERIFY(waitForWindow("Form10"));
    QTRY_VERIFY(!findWindow<Form17>());

    ProgramEvents& events = installTestHooks();
    QVERIFY(open());
    // Command2 ends the program: exactly one end is recorded and no window is left visible.
    QTest::mouseClick(::control<QPushButton>(form, "Command2"), Qt::LeftButton);
    QCOMPARE(events.ended, 1);
    QCOMPARE(visibleWindows(), QStringList());
}

void TstForm17::printWritesTheTwoPages_data()
{
    QTest::addColumn<QString>("span");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("page1");
    QTest::addColumn<QString>("page2");
    // What happens between typing and the press: nothing; the solid-web input
    // window, which takes the record's span and height for its own, opens;
    // the translation table is removed (the texts read serve).
    QTest::addColumn<QString>("between");
    QTest::newRow("no risk") << "20000"
                             << "5000"
                             << "L = 20 m H = 5 m"
                             << "H/L = 0.25 No risk d = 100 mm Column-head displacement"
                             << "";
    QTest::newRow("risk") << "10000"
                          << "4000"
                          << "L = 10 m H = 4 m"
                          << "H/L = 0.4 Caution: risk d = / mm Column-head displacement"
                          << "";
    QTest::newRow("no risk, the solid-web input window opened since")
        << "20000"
        << "5000"
        << "L = 20 m H = 5 m"
        << "H/L = 0.25 No risk d = 100 mm Column-head displacement"
        << "Form2";
    QTest::newRow("no risk, the translation table removed since")
        << "20000"
        << "5000"
        << "L = 20 m H = 5 m"
        << "H/L = 0.25 No risk d = 100 mm Column-head displacement"
        << "no Langues";
}

void TstForm17::printWritesTheTwoPages()
{
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
        "pdftotext (poppler-utils) is needed; setup.sh installs it");
    QFETCH(QString, span);
    QFETCH(QString, height);
    // Set before opening; the note must appear on page 1 of the printout.
    module1().strScopeNote1 = QStringLiteral("First scope note");
    QVERIFY(open(61));
    type("Text1", span);
    type("Text2", height);
    QFETCH(QString, between);
    if (between == QLatin1String("Form2")) {
        // The second language name of the table is stored before opening Form2, which then zeroes
        // the record's span. The page still expects L = 20 m, so the printout does not read the
        // zeroed record.
        module1().strLanguage = readLangues().table.languageNames().value(1);
        QVERIFY(openWindow<Form2>());
        QCOMPARE(module1().dblSpanLength, 0.0);
    } else if (between == QLatin1String("no Langues")) {
        // With the table file removed, the expected pages are unchanged, so the printout uses the
        // texts already read.
        QVERIFY(QFile::remove(folder->filePath(QStringLiteral("Langues"))));
    }
    QTest::mouseClick(print(), Qt::LeftButton);
    const QString printed = waitForPrintAnswer(form, "lblPrinted");

    const QStringList pdfs = QDir(folder->path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    // Exactly one PDF, the one this press wrote, must be in the folder.
    QCOMPARE(pdfs.size(), 1);
    const QString file = folder->filePath(pdfs.first());
    QVERIFY(printed.contains(pdfs.first()));
    // No printer is used, so the answer starts with "No printer found" and names the written file.
    QVERIFY(printed.startsWith(QStringLiteral("No printer found")));
    QVERIFY(runTool(QStringLiteral("pdfinfo"), {file})
                .contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))));

    // "-layout" keeps the placed lines in order, and "-" sends the text to standard output for
    // runTool to read.
    const QStringList pages
        = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")})
              .split(QLatin1Char('\f'));
    QVERIFY(pages.size() >= 2);
    const QString one = squeezed(pages[0]);
    const QString two = squeezed(pages[1]);
    for (const QString& expected :
        {QStringLiteral("1 Report: single portal frame QVR -------------"), QStringLiteral("1] Introduction"),
            QStringLiteral("First scope note"), QStringLiteral("2] Input data Single portal frame")})
        QVERIFY2(one.contains(squeezed(expected)), qPrintable(expected));
    QFETCH(QString, page1);
    // Page 1 must end with the inputs in metres: 20000 becomes L = 20 m.
    QVERIFY2(one.endsWith(squeezed(page1)), qPrintable(one.right(80)));
    // Page 2 starts with its page number 2, then the results heading; squeezing joins the two.
    QVERIFY2(two.startsWith(squeezed(QStringLiteral("2 3] Results"))), qPrintable(two));
    QFETCH(QString, page2);
    QVERIFY2(two.contains(squeezed(page2)), qPrintable(two));
    // The line of dashes runs past the page edge, so only its start is on paper.
    QVERIFY2(two.contains(squeezed(QStringLiteral("Made with the Software ZAVO ----------"))),
        qPrintable(two.right(80)));

    // The window stays as it was, ready for another press.
    QVERIFY(print()->isEnabled());
    QCOMPARE(box("Text1")->text(), span);
    // Another span: what was said of the printout spoke of the one before.
    type("Text1", "12345");
    // Typing a new span clears the printout message, since it spoke of the earlier values.
    QCOMPARE(::control<QLabel>(form, "lblPrinted")->text(), QString());
}

void TstForm17::windowClosedWhilePrintingKeepsTheReport()
{
    QVERIFY(open(61));
    type("Text1", QStringLiteral("20000"));
    type("Text2", QStringLiteral("5000"));
    QTest::mouseClick(print(), Qt::LeftButton);
    // Gone before the printout has an answer: nothing is left to tell, but
    // the report is kept all the same.
    form = nullptr;
    QCOMPARE(closeEverything(), QStringList());
    // The print work goes on after the window has gone; the test waits until none is running.
    QTRY_COMPARE(printoutsAtWork(), 0);
    QCoreApplication::processEvents(); // the news for the window that is gone
    const QStringList pdfs = QDir(folder->path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    // The report is still written, under the name with suffix 1, and it has its two pages.
    QCOMPARE(pdfs, QStringList({QStringLiteral("QVR-single-frame-report-1.pdf")}));
    QCOMPARE(pdfPages(folder->filePath(pdfs.first())), 2);
}

// The window reads its texts up to line 168; the printout reprints the
// introduction, whose texts run to line 181. A shorter table stops the
// program with a message, at opening or at "PRINT".
void TstForm17::shortTableStops_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("prints");
    QTest::newRow("167 lines") << 167 << false << false;
    QTest::newRow("168 lines") << 168 << true << false;
    QTest::newRow("180 lines") << 180 << true << false;
    QTest::newRow("181 lines") << 181 << true << true;
}

void TstForm17::shortTableStops()
{
    QFETCH(int, lines);
    QFETCH(bool, opens);
    QFETCH(bool, prints);
    // The first line carries the two language names; line n then reads "line n", so a label's text
    // shows which line it came from.
    QStringList table{QStringLiteral("FRANCAIS  ENGLISH")};
    for (int n = 2; n <= lines; ++n)
        table << QStringLiteral("line %1").arg(n);
    folder->writeLangues(makeLangues(table));
    ProgramEvents& events = installTestHooks();

    // A table of 167 lines fails at opening with one stop naming Langues; 168 lines is enough to
    // open.
    QCOMPARE(open() != nullptr, opens);
    QCOMPARE(events.stops.size(), opens ? 0 : 1);
    if (!opens) {
        QVERIFY(events.stops.first().contains(QLatin1String("Langues")));
        return;
    }
    QCOMPARE(::control<QLabel>(form, "Label11")->text(), QStringLiteral("line 168"));
    type("Text1", "20000");
    type("Text2", "5000");
    QTest::mouseClick(print(), Qt::LeftButton);
    // Up to 180 lines, the press stops the program and writes no PDF; 181 lines let the printout
    // finish.
    QCOMPARE(events.stops.size(), prints ? 0 : 1);
    if (!prints)
        QVERIFY(events.stops.first().contains(QLatin1String("Langues")));
    else
        waitForPrintAnswer(form, "lblPrinted");
    const QStringList pdfs = QDir(folder->path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    QCOMPARE(pdfs.size(), prints ? 1 : 0);
}

QTEST_MAIN(TstForm17)
#include "tst_form17.moc"
