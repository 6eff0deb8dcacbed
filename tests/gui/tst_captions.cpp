// Every window's caption table against the real window: each control it
// names is there, shows the text of its line(s) when the window opens, and a
// closed window's texts read from the same table are the texts it shows.

#include "core/captions.h"
#include "core/program_state.h"
#include "core/translations.h"
#include "lattice/captions.h"
#include "lattice/form11.h"
#include "lattice/form12.h"
#include "lattice/form13.h"
#include "shell/forms.h"
#include "singleframe/captions.h"
#include "singleframe/form17.h"
#include "solidweb/captions.h"
#include "solidweb/form2.h"
#include "solidweb/form3.h"
#include "solidweb/form4.h"
#include "tests/support/testsupport.h"

#include <QtTest>

namespace {
using Opener = QWidget* (*)();
// Gives each window type a plain function pointer so the table below can store its opener in a
// column.
template <class W> QWidget* opener()
{
    return openWindow<W>();
}
} // namespace

// Both types are used as QTest columns, so each needs a metatype.
Q_DECLARE_METATYPE(const CaptionTable*)
Q_DECLARE_METATYPE(Opener)

class TestCaptions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void tables_data();
    void tables();
    void missingControlIsAnError();
};

void TestCaptions::initTestCase()
{
    pinTestLocale();
    installTestHooks();
}

void TestCaptions::cleanup()
{
    // Each row must leave nothing behind: closeEverything has to return an empty list.
    QCOMPARE(closeEverything(), QStringList());
}

void TestCaptions::tables_data()
{
    QTest::addColumn<const CaptionTable*>("captions");
    QTest::addColumn<Opener>("open");
    QTest::addColumn<int>("headerLine");
    const struct {
        const CaptionTable* captions;
        Opener open;
    } windows[] = {
        {&kForm9Captions, opener<Form9>},
        {&kForm10Captions, opener<Form10>},
        {&kForm2Captions, opener<Form2>},
        {&kForm3Captions, opener<Form3>},
        {&kForm4Captions, opener<Form4>},
        {&kForm11Captions, opener<Form11>},
        {&kForm12Captions, opener<Form12>},
        {&kForm13Captions, opener<Form13>},
        {&kForm17Captions, opener<Form17>},
    };
    for (const auto& w : windows) {
        QTest::addRow("%s", w.captions->window) << w.captions << w.open << 1;
        if (w.captions->fromHeader)
            QTest::addRow("%s, header on line 3", w.captions->window) << w.captions << w.open << 3;
    }
}

void TestCaptions::tables()
{
    QFETCH(const CaptionTable*, captions);
    QFETCH(Opener, open);
    QFETCH(int, headerLine);
    TestFolder folder;
    QByteArray bytes = builtLangues();
    // Prepends headerLine − 1 junk lines, so headerLine 3 adds two of them.
    for (int i = 1; i < headerLine; ++i)
        bytes.prepend("junk before the header\r\n");
    folder.writeLangues(bytes);
    const Langues table = readLangues().table;
    Module1& m = module1();
    m.strLanguage = table.languageNames().value(1);
    m.dblLanguageColumn = kEnglishColumn;

    QString error;
    // The closed-window texts are read before the window opens and must come without an error.
    const QHash<QString, QString> closed = closedWindowTexts(*captions, kEnglishColumn, &error);
    QCOMPARE(error, QString());

    QWidget* window = open();
    QVERIFY(window);
    QCOMPARE(window->objectName(), QString::fromLatin1(captions->window));
    const int shift = headerLine - 1;
    for (const Caption& c : captions->captions) {
        const QString shown = controlText(control(window, c.control));
        QCOMPARE(shown, table.joined(c.line + shift, c.count, kEnglishColumn));
        // The texts read while closed must equal the texts the open window shows.
        QCOMPARE(closed.value(QString::fromLatin1(c.control)), shown);
    }
}

// A caption naming a control the window does not have is an error naming
// both (load() returns it and the program stops), not a silent skip.
void TestCaptions::missingControlIsAnError()
{
    TestFolder folder;
    module1().dblLanguageColumn = kFrenchColumn;
    auto* window = openWindow<Form10>();
    QVERIFY(window);
    static const CaptionList wrong = {{"Check1", 123}, {"Check9", 124}};
    // applyCaptions returns the message and does not stop the program itself, so the list of stops
    // stays empty.
    const QString message = window->applyCaptions(readLangues().table, wrong, kFrenchColumn);
    QVERIFY2(message.contains(QLatin1String("Form10")) && message.contains(QLatin1String("Check9")),
        qPrintable(message));
    QVERIFY(installTestHooks().stops.isEmpty());
}

// Needs a full application because real windows are opened.
QTEST_MAIN(TestCaptions)
#include "tst_captions.moc"
