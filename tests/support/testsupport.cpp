/*
 * Drives the program's windows from tests the way a user would, by finding controls through their
 * objectName and sending them Qt Test key and mouse events. A test normally opens windows with
 * startAndPickLanguage() or openPathFromStart(), acts on them with typeInto(), chooseEntry(),
 * clickMark(), clickButton() or runSteps(), and then calls closeEverything() in cleanup. The only
 * shared state is the ProgramEvents object that installTestHooks() keeps; closeEverything() clears
 * it between tests. The PDF helpers run poppler's command-line tools and read their standard
 * output.
 */
#include "testsupport.h"

#include "core/cp1252.h"
#include "core/messages.h"
#include "core/program_state.h"
#include "core/paths.h"
#include "shell/program.h"
#include "shell/window.h"

#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QValidator>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

ProgramEvents& installTestHooks()
{
    // One object for the whole test run: every call reinstalls the hooks and returns this same
    // record, so counts add up until closeEverything() clears it.
    static ProgramEvents events;
    ProgramHooks hooks;
    hooks.onEnd = [] { ++events.ended; };
    hooks.onStop = [](const QString& message) { events.stops.append(message); };
    hooks.onAllClosed = [] { ++events.allClosed; };
    setProgramHooks(hooks);
    return events;
}

QStringList closeEverything()
{
    for (QWidget* w : openWindows())
        if (auto* window = qobject_cast<Window*>(w))
            window->closeQuietly();
    // Let deferred deletes run so the next test starts with no window at all.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    resetModule1();
    // The hooks are installed again and the shared record is reset in place, so references that
    // tests already hold see zeros.
    ProgramEvents& events = installTestHooks();
    events = ProgramEvents{};

    QStringList left;
    for (QWidget* w : openWindows())
        left.append(w->objectName());
    // A Window that is no longer in the registry but still alive is also reported, and each name
    // appears once.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Window*>(w) && !left.contains(w->objectName()))
            left.append(w->objectName());
    std::sort(left.begin(), left.end());
    return left;
}

QWidget* waitForWindow(const QString& name, int ms)
{
    QWidget* found = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            for (QWidget* w : openWindows())
                if (w->objectName() == name && w->isVisible()) {
                    found = w;
                    return true;
                }
            return false;
        },
        ms);
    return found;
}

QWidget* openWindowByName(const QString& name)
{
    return openWindowNamed(name);
}

QStringList visibleWindows()
{
    QStringList names;
    for (QWidget* w : openWindows())
        if (w->isVisible())
            names.append(w->objectName());
    std::sort(names.begin(), names.end());
    return names;
}

QWidget* startAndPickLanguage(int languageIndex)
{
    if (!startProgram())
        return nullptr;
    QWidget* start = waitForWindow(QStringLiteral("FrmLanguage"));
    if (!start)
        return nullptr;
    auto* combo = start->findChild<QComboBox*>(QStringLiteral("Combo1"));
    if (!combo || languageIndex >= combo->count())
        return nullptr;
    chooseEntry(combo, languageIndex);
    return waitForWindow(QStringLiteral("Form9"));
}

QWidget* openPathFromStart(int languageIndex, const char* typeBox)
{
    QWidget* intro = startAndPickLanguage(languageIndex);
    if (!intro)
        return nullptr;
    clickButton(intro, "Command1");
    QWidget* types = waitForWindow(QStringLiteral("Form10"));
    if (!types)
        return nullptr;
    clickMark(types, typeBox);
    clickButton(types, "Command3");
    // Check3 opens Form17 and Check1 opens Form2; any other box leads to Form11.
    const QString first = QLatin1String(typeBox) == QLatin1String("Check3") ? QStringLiteral("Form17")
        : QLatin1String(typeBox) == QLatin1String("Check1")                 ? QStringLiteral("Form2")
                                                                            : QStringLiteral("Form11");
    return waitForWindow(first);
}

void typeKeys(QWidget* box, const QString& keys)
{
    for (const QChar c : keys) {
        // An ASCII character goes as its key. Any other character goes as a key event with no key
        // code that carries the text, the way a layout delivers U+2212.
        if (c.unicode() < 0x80)
            QTest::keyClick(box, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void typeInto(QLineEdit* box, const QString& text)
{
    box->selectAll();
    // The selection is already made, so one Backspace empties the box.
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        typeKeys(box, text);
}

void typeInto(QWidget* window, const char* name, const QString& text)
{
    typeInto(control<QLineEdit>(window, name), text);
}

void chooseEntry(QComboBox* list, int index)
{
    list->setCurrentIndex(index);
    // setCurrentIndex() does not emit activated(), which Qt emits only for a user's pick, so the
    // signal is emitted here so that the program reacts.
    emit list->activated(index);
}

void chooseEntry(QWidget* window, const char* name, const QString& start)
{
    auto* list = control<QComboBox>(window, name);
    for (int i = 0; i < list->count(); ++i)
        if (list->itemText(i).startsWith(start)) {
            chooseEntry(list, i);
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no entry %1 in %2").arg(start, QLatin1String(name))));
}

void clickMark(QAbstractButton* box)
{
    // The click lands 7 px from the left edge at half height, near the mark and not on the middle
    // of the label.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(7, box->height() / 2));
}

void clickMark(QWidget* window, const char* name)
{
    clickMark(control<QAbstractButton>(window, name));
}

void clickButton(QWidget* window, const char* name)
{
    QTest::mouseClick(control<QAbstractButton>(window, name), Qt::LeftButton);
}

bool shown(QWidget* window, const char* name)
{
    return control(window, name)->isVisible();
}

QString boxText(QWidget* window, const char* name)
{
    return control<QLineEdit>(window, name)->text();
}

QStringList boxesRefusingTheirText(QWidget* window)
{
    QStringList refusing;
    const QList<QLineEdit*> boxes = window->findChildren<QLineEdit*>();
    for (QLineEdit* box : boxes) {
        QString text = box->text();
        // The cursor goes at the end of the text. validate() may change its copy of the text, so
        // the message shows box->text(). An Intermediate answer also counts as refusing.
        int pos = int(text.size());
        if (box->validator() && box->validator()->validate(text, pos) != QValidator::Acceptable)
            refusing << box->objectName() + QStringLiteral(" \"") + box->text() + QLatin1Char('"');
    }
    return refusing;
}

const Langues& table()
{
    // The table is read the first time it is asked for. Later calls return that copy even if the
    // file changes.
    static const Langues t = readLangues(QStringLiteral(APP_DIR "/Langues")).table;
    return t;
}

QString waitForPrintAnswer(QWidget* window, const char* statusLabel, int ms)
{
    const QLabel* label = control<QLabel>(window, statusLabel);
    // Both forms of the "sending" message count as not answered yet. On a timeout the label text
    // is returned as it stands.
    const QStringList sending = {message(MessageId::PrintSending, 1), message(MessageId::PrintSending, 61)};
    (void)QTest::qWaitFor([&] { return !sending.contains(label->text()); }, ms);
    return label->text();
}

void runSteps(QWidget* window, const QStringList& steps)
{
    for (const QString& step : steps) {
        if (step.startsWith(QLatin1String("click:"))) {
            // mid(6) drops "click:". A push button is clicked in its middle, and any other button
            // on its mark.
            auto* b = control<QAbstractButton>(window, step.mid(6));
            if (qobject_cast<QPushButton*>(b))
                QTest::mouseClick(b, Qt::LeftButton);
            else
                clickMark(b);
        } else if (step.startsWith(QLatin1String("tick:"))) {
            control<QAbstractButton>(window, step.mid(5))->setChecked(true);
        } else if (step.startsWith(QLatin1String("pick:"))) {
            const QStringList parts = step.mid(5).split(QLatin1Char('='));
            auto* list = control<QComboBox>(window, parts.at(0));
            // Only an entry whose text is exactly the given text is picked. When there is none,
            // QVERIFY2 fails the test and leaves runSteps.
            const int index = list->findText(parts.at(1));
            QVERIFY2(index >= 0, qPrintable(step));
            chooseEntry(list, index);
        } else {
            const int eq = int(step.indexOf(QLatin1Char('=')));
            // eq > 0 rejects a step with no box name, such as "=5".
            QVERIFY2(eq > 0, qPrintable(step));
            typeInto(control<QLineEdit>(window, step.left(eq)), step.mid(eq + 1));
        }
    }
}

QString pdfText(const QString& file)
{
    return runProgram(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
}

int pdfPages(const QString& file)
{
    const QString info = runProgram(QStringLiteral("pdfinfo"), {file});
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    // -1 when pdfinfo printed no "Pages:" line, for example for a file it cannot open.
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

bool hasPrintedLine(const QString& text, const QString& words)
{
    QStringList parts;
    for (const QString& w : words.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        parts.append(QRegularExpression::escape(w));
    // Blanks match only spaces or tabs, so the words must share one line. For example, "Total 12"
    // matches "Total\t  12" but not "Total\n12". Blank `words` gives an empty pattern, which
    // matches any text.
    return text.contains(QRegularExpression(parts.join(QStringLiteral("[ \\t]+"))));
}
