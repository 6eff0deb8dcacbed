// Number boxes: the desktop's decimal separator is the decimal mark, every
// refusal or change shows a tool tip at the box saying why, a count takes
// whole numbers only, a paste loses the blanks and line ends around it or is
// refused whole, a box not being edited shows the start of its text, and the
// focus selects, places or keeps the cursor as on any desktop.

#include "tests/support/testsupport.h"

#include "core/program_state.h"
#include "lattice/form11.h"
#include "shell/forms.h"
#include "shell/numberbox.h"
#include "singleframe/form17.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QToolTip>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const char* const kFaultNames[] = {"", "other mark", "second mark", "too large", "too small", "not a number",
    "negative", "above count", "below count", "unfinished", "not whole", "mark taken"};

// Ctrl+V with `text` on the clipboard.
void pasteKeys(QWidget* box, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// `text` dragged from another program and dropped at the end of the box.
void drop(QLineEdit* box, const QString& text)
{
    QMimeData data;
    data.setText(text);
    const QPoint at(box->width() - 2, box->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &dropped);
}

// The tool tip's own window, when one is shown.
QWidget* tipWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible())
            return w;
    return nullptr;
}

// One row of the table below.
void row(const char* name, const char* locale, NumberKind kind, const char* how, const char* before,
    const char* input, const char* kept, const char* reasons)
{
    QTest::newRow(name) << QString::fromLatin1(locale) << int(kind) << QString::fromLatin1(how)
                        << QString::fromUtf8(before) << QString::fromUtf8(input) << QString::fromUtf8(kept)
                        << QString::fromLatin1(reasons);
}

} // namespace

class TstNumberBox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rule_data();
    void rule();
    void tipAtTheBox_data();
    void tipAtTheBox();
    void menuPasteDropsLineEnds();
    void startShownWhenNotEdited();
    void focus_data();
    void focus();

private:
    std::unique_ptr<TestFolder> folder;
};

void TstNumberBox::initTestCase()
{
    pinTestLocale();
    installTestHooks();
}

void TstNumberBox::init()
{
    folder = std::make_unique<TestFolder>();
}

void TstNumberBox::cleanup()
{
    QToolTip::hideText();
    QCOMPARE(closeEverything(), QStringList());
    useCLocale();
    folder.reset();
}

// Texts typed key by key, pasted with Ctrl+V or dropped into a number box
// holding `before` (at its end): what the box keeps, and what its tips said
// in order: why it refused, or that it showed a mark otherwise.
void TstNumberBox::rule_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("kind");
    // typed, pasted with Ctrl+V, dropped, or typed with each '.' and ','
    // from the numeric keypad (as a layout delivers that key)
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("reasons");
    const auto real = NumberKind::Real, count = NumberKind::Count, length = NumberKind::Length;
    const char *const typed = "typed", *const pasted = "pasted", *const dropped = "dropped";
    const char* const keypad = "keypad";
    const char *const en = "en_US", *const fr = "fr_FR", *const de = "de_DE", *const c = "C";
    // The desktop's decimal separator; the other mark where it cannot group
    // thousands, shown as the desktop's; the desktop's thousands separator
    // refused.
    row("dot desktop: a dot", en, real, typed, "", "2.5", "2.5", "");
    row("comma desktop: a comma", fr, real, typed, "", "2,5", "2,5", "");
    row("dot desktop: thousands comma", en, real, typed, "", "25,000", "25000", "other mark");
    row("dot desktop: thousands and decimals", en, real, typed, "", "25,000.5", "25000.5", "other mark");
    row("French desktop: a dot is its decimal mark", fr, real, typed, "", "12345.6", "12345,6", "mark taken");
    // Not 25 without a word: the dot is taken, and shown, as the decimal mark.
    row("French desktop: 25.000", fr, real, typed, "", "25.000", "25,000", "mark taken");
    // A dot then a comma: the comma is refused, saying the dot was a mark.
    row("French desktop: 1.234,5", fr, real, typed, "", "1.234,5", "1,2345", "mark taken, second mark");
    row("French desktop: a dot after a comma", fr, real, typed, "", "1,5.5", "1,55", "second mark");
    row("French desktop: its own group separator", fr, real, typed, "", "1\u202F000", "1000", "other mark");
    row("German desktop: thousands dot", de, real, typed, "", "1.000", "1000", "other mark");
    row("German desktop: a comma", de, real, typed, "", "1,5", "1,5", "");
    row("C desktop: a comma", c, real, typed, "", "6000,5", "60005", "other mark");
    // A space typed inside a number groups nothing and ends nothing.
    row("C desktop: a space", c, real, typed, "", "25 000", "25000", "other mark");
    row("French desktop: a space", fr, real, typed, "", "25 000", "25000", "other mark");
    row("a space first", en, real, typed, "", " 5", "5", "not a number");
    // The keypad's decimal key types the desktop's mark, dot or comma.
    row("keypad dot, French desktop", fr, real, keypad, "", "2000.5", "2000,5", "mark taken");
    row("keypad dot, German desktop", de, real, keypad, "", "2000.5", "2000,5", "mark taken");
    row("keypad dot, English desktop", en, real, keypad, "", "2000.5", "2000.5", "");
    row("keypad comma, English desktop", en, real, keypad, "", "2000,5", "2000.5", "mark taken");
    row("keypad comma, C desktop", c, length, keypad, "", "0,25", "0.25", "mark taken");
    row("keypad second mark", fr, real, keypad, "1,5", ".5", "1,55", "second mark");
    row("second mark", en, real, typed, "", "1.5.5", "1.55", "second mark");
    row("second mark, comma desktop", fr, real, typed, "", "1,5,5", "1,55", "second mark");
    row("U+2212 minus, comma desktop", fr, real, typed, "", "\u22122,5e\u22123", "\u22122,5e\u22123", "");
    row("letters", en, real, typed, "", "12a3", "123", "not a number");
    row("two signs", en, real, typed, "", "--5", "-5", "not a number");
    // Finite numbers fit a real box; beyond the doubles they do not.
    row("1e308 in a real box", en, real, typed, "", "1e308", "1e308", "");
    row("beyond the doubles", en, real, typed, "", "1e309", "1e30", "too large");
    row("below the doubles", en, real, typed, "", "1e-400", "1e-40", "too small");
    // Counts from -32768 to 32767.
    row("count too large", en, count, typed, "", "2147483648", "21474", "above count");
    row("1e308 in a count box", en, count, typed, "", "1e308", "1e3", "above count");
    row("count too small", c, count, typed, "", "-40000", "-4000", "below count");
    // Whole counts only: a decimal mark is refused, never rounded unseen.
    row("count: a comma, French desktop", fr, count, typed, "", "2,5", "25", "not whole");
    row("count: a dot, French desktop", fr, count, typed, "", "3.5", "35", "not whole");
    row("count: a fraction by its exponent", en, count, typed, "", "25e-1", "25e-", "not whole");
    row("count: a whole number by its exponent", en, count, typed, "", "25e1", "25e1", "");
    row("paste of a fraction into a count", fr, count, pasted, "", "2,5", "", "not whole");
    // Lengths are 0 or more, whatever the minus sign.
    row("negative length", en, length, typed, "", "-5000", "5000", "negative");
    row("negative length, U+2212", fr, length, typed, "", "\u22125000,5", "5000,5", "negative");
    // Pastes: blanks and line ends around the number go; anything else that
    // leaves no number is refused whole.
    row("paste with CR LF", en, real, pasted, "", "7\r\n", "7", "");
    row("paste with LF, count", en, count, pasted, "", "4500\n", "4500", "");
    row("paste with blanks and a tab", fr, length, pasted, "", " \t12,5 \n", "12,5", "");
    row("paste after digits", en, real, pasted, "12", ".5\r\n", "12.5", "");
    row("paste of two numbers", en, real, pasted, "3", "12\n34", "3", "not a number");
    row("paste with thousands", en, real, pasted, "", "25,000", "", "other mark");
    row("paste with thousands, German desktop", de, real, pasted, "7", "25.000", "7", "other mark");
    row("paste of a dot, French desktop", fr, real, pasted, "", "12.5\n", "12,5", "mark taken");
    row("paste of 1.234,5, French desktop", fr, real, pasted, "", "1.234,5", "", "second mark");
    row("paste of a second mark", en, real, pasted, "1.5", ".5", "1.5", "second mark");
    row("paste of a negative length", en, length, pasted, "", " -20000\n", "", "negative");
    row("paste of a large count", en, count, pasted, "", "2147483648", "", "above count");
    row("paste of a lone sign", en, real, pasted, "", "-", "", "not a number");
    row("paste of a line end only", en, real, pasted, "5", "\r\n", "5", "not a number");
    row("paste of a spaced number", en, real, pasted, "", "1 000", "", "other mark");
    // Text dropped from another program is pasted.
    row("drop with a line end", en, count, dropped, "", "12\n", "12", "");
    row("drop of a negative length", fr, length, dropped, "", " -2,5", "", "negative");
}

void TstNumberBox::rule()
{
    QFETCH(QString, locale);
    QFETCH(int, kind);
    QFETCH(QString, how);
    QFETCH(QString, before);
    QFETCH(QString, input);
    QFETCH(QString, kept);
    QFETCH(QString, reasons);
    QLocale::setDefault(QLocale(locale));
    QLineEdit box;
    NumberValidator* validator = installNumberBox(&box, NumberKind(kind));
    box.show();
    box.setText(before);
    box.end(false);
    QStringList refusals;
    const auto said = [&](NumberFault fault) {
        const QString name = QLatin1String(kFaultNames[int(fault)]);
        if (refusals.isEmpty() || refusals.last() != name)
            refusals << name;
    };
    connect(validator, &NumberValidator::refused, this, said);
    connect(validator, &NumberValidator::noted, this, said);
    if (how == QLatin1String("typed")) {
        typeKeys(&box, input);
    } else if (how == QLatin1String("keypad")) {
        for (const QChar ch : input) {
            if (ch != QLatin1Char('.') && ch != QLatin1Char(',')) {
                typeKeys(&box, QString(ch));
                continue;
            }
            const int key = ch == QLatin1Char('.') ? Qt::Key_Period : Qt::Key_Comma;
            QKeyEvent press(QEvent::KeyPress, key, Qt::KeypadModifier, QString(ch));
            QApplication::sendEvent(&box, &press);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::KeypadModifier, QString(ch));
            QApplication::sendEvent(&box, &release);
        }
    } else if (how == QLatin1String("pasted")) {
        pasteKeys(&box, input);
    } else {
        drop(&box, input);
    }
    QCOMPARE(box.text(), kept);
    QCOMPARE(refusals.join(QLatin1String(", ")), reasons);
    // Every refusal was shown at the box.
    QCOMPARE(QToolTip::isVisible(), !reasons.isEmpty());
}

// One box of each kind in its window: the tip shows under the box, in the
// window's language, while the box keeps what it could take. "fr" rows run
// on a French desktop with the C library's decimal comma.
void TstNumberBox::tipAtTheBox_data()
{
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<double>("column");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("tip");
    QTest::newRow("real: roof load, English") << "C"
                                              << "Form11"
                                              << "Text2" << 61.0 << "1.5.5"
                                              << "1.55"
                                              << "Only one decimal mark.";
    QTest::newRow("count: spans in fire, French") << "C"
                                                  << "Form11"
                                                  << "Text1" << 1.0 << "2147483648"
                                                  << "21474"
                                                  << "Au plus 32767.";
    QTest::newRow("length: span, English") << "C"
                                           << "Form17"
                                           << "Text1" << 61.0 << "-5000"
                                           << "5000"
                                           << "No negative value here.";
    QTest::newRow("real: thousands, French") << "C"
                                             << "Form11"
                                             << "Text2" << 1.0 << "25,000"
                                             << "25000"
                                             << "Le séparateur décimal ici est « . » ; pas de "
                                                "séparateur de milliers.";
    QTest::newRow("real: a dot on a French desktop, French")
        << "fr"
        << "Form11"
        << "Text2" << 1.0 << "25.000"
        << "25,000"
        << "« . » pris comme séparateur décimal, affiché « , ».";
    QTest::newRow("real: a dot then a comma on a French desktop, English")
        << "fr"
        << "Form11"
        << "Text2" << 61.0 << "1.234,"
        << "1,234"
        << "Only one decimal mark ('.' counts as one); no thousands separator.";
    QTest::newRow("count: spans in fire, a comma, French") << "fr"
                                                           << "Form11"
                                                           << "Text1" << 1.0 << "3,5"
                                                           << "35"
                                                           << "Un nombre entier ici : pas de séparateur "
                                                              "décimal.";
}

void TstNumberBox::tipAtTheBox()
{
    QFETCH(QString, desktop);
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(double, column);
    QFETCH(QString, keys);
    QFETCH(QString, kept);
    QFETCH(QString, tip);
    if (desktop == QLatin1String("fr"))
        QVERIFY(useDecimalCommaLocale());
    module1().dblLanguageColumn = column;
    QWidget* form = window == QLatin1String("Form11") ? static_cast<QWidget*>(openWindow<Form11>())
                                                      : openWindow<Form17>();
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    auto* edit = control<QLineEdit>(form, box);
    typeInto(edit, keys);
    QCOMPARE(edit->text(), kept);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), tip);
    // Just under the box, from its left edge.
    const QWidget* shown = tipWindow();
    QVERIFY(shown);
    const QRect at(edit->mapToGlobal(QPoint(0, 0)), edit->size());
    QVERIFY2(shown->y() >= at.bottom() && shown->y() <= at.bottom() + 16,
        qPrintable(QStringLiteral("tip at y %1, box bottom %2").arg(shown->y()).arg(at.bottom())));
    QVERIFY(qAbs(shown->x() - at.x()) <= 8);
}

// The box's own menu pastes as Ctrl+V does, and says why it refuses as
// Ctrl+V does, once the menu has gone.
void TstNumberBox::menuPasteDropsLineEnds()
{
    module1().dblLanguageColumn = 61;
    auto* form = openWindow<Form17>();
    QVERIFY(form);
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    auto* box = control<QLineEdit>(form, "Text1");
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    const auto menuPaste = [box](const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(box, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QAction* paste = menuPasteAction(menu);
        QVERIFY(paste);
        // A click on the entry; the window system then reports the pointer
        // leaving the menu that has gone.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCoreApplication::postEvent(box->window(), new QEvent(QEvent::Leave));
    };
    menuPaste(QStringLiteral(" 20000\r\n"));
    QCOMPARE(box->text(), QStringLiteral("20000"));
    QCOMPARE(module1().dblSpanLength, 20000.0);
    QVERIFY(!QToolTip::isVisible());
    menuPaste(QStringLiteral("12\n34"));
    QCOMPARE(box->text(), QStringLiteral("20000"));
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().startsWith(QLatin1String("Not a number")), qPrintable(QToolTip::text()));
    // It stays once the events of the menu's going have passed.
    QTest::qWait(400);
    QVERIFY(QToolTip::isVisible());
}

// A narrow box shows the start of a long number once the user leaves it, and
// when code sets its text while another box is being edited.
void TstNumberBox::startShownWhenNotEdited()
{
    module1().dblLanguageColumn = 61;
    auto* form = openWindow<Form11>();
    QVERIFY(form);
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    auto* roofLoad = control<QLineEdit>(form, "Text2");
    auto* count = control<QLineEdit>(form, "Text1");
    roofLoad->setFocus();
    QTRY_VERIFY(roofLoad->hasFocus());
    typeInto(roofLoad, QStringLiteral("40000.5"));
    QCOMPARE(roofLoad->cursorPosition(), 7); // typing goes on at the end
    count->setFocus();
    QTRY_VERIFY(count->hasFocus());
    QCOMPARE(roofLoad->cursorPosition(), 0);
    roofLoad->setText(QStringLiteral("12345.678"));
    QCOMPARE(roofLoad->cursorPosition(), 0);
    // The box being edited keeps its cursor where the user put it.
    typeInto(count, QStringLiteral("3"));
    count->setText(QStringLiteral("4"));
    QCOMPARE(count->cursorPosition(), 1);
}

// A box that gets the focus by Tab, from the program or in a window shown
// anew selects its text, so the first key replaces the number; a click places
// the cursor where it falls; a window that comes back gives the box the
// cursor and selection it had, so a half-typed number goes on.
void TstNumberBox::focus_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("Tab") << "tab"
                         << "5"
                         << "5";
    QTest::newRow("Shift+Tab") << "backtab"
                               << "5"
                               << "5";
    QTest::newRow("from the program") << "program"
                                      << "5"
                                      << "5";
    QTest::newRow("its window made anew") << "anew"
                                          << "5"
                                          << "5";
    QTest::newRow("its window filled and shown, as by Back") << "back"
                                                             << "5"
                                                             << "5";
    QTest::newRow("a click at the end") << "click"
                                        << "5"
                                        << "400005";
    QTest::newRow("its window coming back keeps the cursor") << "window"
                                                             << "5"
                                                             << "405000";
    QTest::newRow("a half-typed number, its window coming back") << "half-typed"
                                                                 << "9"
                                                                 << "539";
    QTest::newRow("its window coming back keeps the selection") << "selection"
                                                                << "5"
                                                                << "4500";
    QTest::newRow("its text set while its window was away") << "set away"
                                                            << "5"
                                                            << "5";
}

void TstNumberBox::focus()
{
    QFETCH(QString, how);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    module1().dblLanguageColumn = 61;
    auto* form = openWindow<Form11>();
    QVERIFY(form);
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    auto* count = control<QLineEdit>(form, "Text1");
    auto* roofLoad = control<QLineEdit>(form, "Text2"); // after the count in the tab order
    roofLoad->setText(QStringLiteral("40000"));
    QCOMPARE(roofLoad->cursorPosition(), 0);
    // Another window brought forward, `meanwhile` done, and the form again.
    QWidget other;
    const auto awayAndBack = [&](const std::function<void()>& meanwhile) {
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QCOMPARE(roofLoad->cursorPosition(), 0); // a box without the focus shows its start
        if (meanwhile)
            meanwhile();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
    };
    if (how == QLatin1String("tab")) {
        count->setFocus();
        QTest::keyClick(count, Qt::Key_Tab);
    } else if (how == QLatin1String("backtab")) {
        roofLoad->setFocus();
        QTest::keyClick(roofLoad, Qt::Key_Tab);
        QWidget* after = QApplication::focusWidget();
        QVERIFY(after && after != roofLoad);
        QCOMPARE(roofLoad->cursorPosition(), 0);
        QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
    } else if (how == QLatin1String("program")) {
        roofLoad->setFocus();
    } else if (how == QLatin1String("anew") || how == QLatin1String("back")) {
        // Made anew while another window is in front, shown at once or
        // filled first: it comes to the front with the focus the program
        // gives it.
        form->close();
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        const bool back = how == QLatin1String("back");
        form = openWindow<Form11>(!back);
        QVERIFY(form);
        roofLoad = control<QLineEdit>(form, "Text2");
        roofLoad->setText(QStringLiteral("40000"));
        roofLoad->setFocus();
        if (back)
            QCOMPARE(openWindow<Form11>(), form);
        QVERIFY(QTest::qWaitForWindowActive(form));
    } else if (how == QLatin1String("window")) {
        roofLoad->setFocus();
        roofLoad->setCursorPosition(2);
        awayAndBack({});
    } else if (how == QLatin1String("half-typed")) {
        roofLoad->setFocus();
        typeInto(roofLoad, QStringLiteral("53"));
        awayAndBack({});
    } else if (how == QLatin1String("selection")) {
        roofLoad->setFocus();
        roofLoad->setSelection(1, 2);
        awayAndBack({});
    } else if (how == QLatin1String("set away")) {
        roofLoad->setFocus();
        roofLoad->setCursorPosition(2);
        awayAndBack([roofLoad] { roofLoad->setText(QStringLiteral("123")); });
    } else {
        QTest::mouseClick(
            roofLoad, Qt::LeftButton, {}, QPoint(roofLoad->width() - 3, roofLoad->height() / 2));
    }
    QTRY_VERIFY(roofLoad->hasFocus());
    QTest::keyClicks(roofLoad, typed);
    QCOMPARE(roofLoad->text(), kept);
}

QTEST_MAIN(TstNumberBox)
#include "tst_numberbox.moc"
