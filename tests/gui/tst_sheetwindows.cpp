// The method-sheet window bases: the three border styles, pictures that stay
// where they are when a sizable window is resized, a chooser that closes
// itself before it opens the sheet picked, and sheets left open deleted at
// the end of the run.

#include "tests/support/testsupport.h"

#include "shell/program.h"
#include "shell/sheetwindows.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QtTest>

#include <memory>

namespace {

WindowBorder borderInUse = WindowBorder::FixedSingle;

class TestSheet : public SheetWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "TestSheet";
    TestSheet()
        : SheetWindow(kName,
            {3000, 1500, borderInUse, false,
                {{"Picture", 0, 0, 1500, 900, "common/small_banner.png", false},
                    {"Image2", 150, 600, 1500, 300, "common/small_banner.png", true}}})
    {
    }
};

class TestChooser : public SheetChooser {
    Q_OBJECT
public:
    static constexpr const char* kName = "TestChooser";
    TestChooser()
        : SheetChooser(
            kName, WindowBorder::FixedSingle, [] { openWindow<TestSheet>(); }, [] {})
    {
    }
};

} // namespace

class TstSheetWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void borders_data();
    void borders();
    void chooserClosesThenOpens();
    void deletedAtExit_data();
    void deletedAtExit();

private:
    std::unique_ptr<TestFolder> folder;
};

void TstSheetWindows::initTestCase()
{
    installTestHooks();
    folder = std::make_unique<TestFolder>(); // the program's pictures
}

void TstSheetWindows::cleanup()
{
    QCOMPARE(closeEverything(), QStringList());
}

void TstSheetWindows::borders_data()
{
    QTest::addColumn<int>("border");
    QTest::addColumn<bool>("sizable");
    QTest::addColumn<bool>("dialog");
    QTest::newRow("fixed single") << int(WindowBorder::FixedSingle) << false << false;
    QTest::newRow("fixed dialog") << int(WindowBorder::FixedDialog) << false << true;
    QTest::newRow("sizable") << int(WindowBorder::Sizable) << true << false;
}

void TstSheetWindows::borders()
{
    QFETCH(int, border);
    QFETCH(bool, sizable);
    QFETCH(bool, dialog);
    borderInUse = WindowBorder(border);
    TestSheet* sheet = openWindow<TestSheet>();
    QVERIFY(sheet);
    QVERIFY(QTest::qWaitForWindowExposed(sheet));

    QCOMPARE(sheet->size(), QSize(200, 100)); // the designed inside size
    const Qt::WindowFlags flags = sheet->windowFlags();
    QCOMPARE(bool(flags & Qt::WindowMinimizeButtonHint), sizable);
    QCOMPARE(bool(flags & Qt::WindowMaximizeButtonHint), sizable);
    QCOMPARE(sheet->windowType() == Qt::Dialog, dialog);
    QCOMPARE(sheet->minimumSize() != sheet->maximumSize(), sizable);

    auto* picture = sheet->findChild<QLabel*>(QStringLiteral("Picture"));
    auto* logo = sheet->findChild<QLabel*>(QStringLiteral("Image2"));
    QCOMPARE(picture->pixmap().size(), QSize(443, 62)); // natural size
    QCOMPARE(logo->geometry(), QRect(10, 40, 100, 20));
    QVERIFY(logo->hasScaledContents());
    // Resizing moves and scales no picture; a fixed window keeps its size.
    sheet->resize(500, 400);
    QCOMPARE(sheet->size(), sizable ? QSize(500, 400) : QSize(200, 100));
    QCOMPARE(picture->geometry(), QRect(0, 0, 100, 60));
    QCOMPARE(logo->geometry(), QRect(10, 40, 100, 20));
}

void TstSheetWindows::chooserClosesThenOpens()
{
    borderInUse = WindowBorder::FixedSingle;
    TestChooser* chooser = openWindow<TestChooser>();
    QVERIFY(chooser);
    QVERIFY(!chooser->findChild<QCheckBox*>(QStringLiteral("Check1"))->isChecked());
    clickMark(chooser, "Check1");
    QTRY_VERIFY(!openWindowByName(QStringLiteral("TestChooser")));
    QVERIFY(waitForWindow(QStringLiteral("TestSheet")));
    QCOMPARE(installTestHooks().ended, 0);
}

void TstSheetWindows::deletedAtExit_data()
{
    QTest::addColumn<bool>("quitter");
    QTest::newRow("left open at Quitter") << true;
    QTest::newRow("left open when the run ends otherwise") << false;
}

// A sheet window holds its pictures (some MB): when the run ends with sheets
// still open, the program's end deletes them with every other window, at once,
// without waiting for an event loop that has ended.
void TstSheetWindows::deletedAtExit()
{
    QFETCH(bool, quitter);
    borderInUse = WindowBorder::Sizable;
    const QPointer<QWidget> sheet = openWindow<TestSheet>();
    const QPointer<QWidget> chooser = openWindow<TestChooser>();
    QVERIFY(sheet && chooser);
    if (quitter) {
        endProgram();
        QCOMPARE(installTestHooks().ended, 1);
    }
    finishProgram();
    QVERIFY(!sheet);
    QVERIFY(!chooser);
    QVERIFY(openWindows().isEmpty());
    // Deleting the windows left after the run does not end it a second time.
    QTest::qWait(10);
    if (!quitter)
        QCOMPARE(installTestHooks().allClosed, 0);
}

QTEST_MAIN(TstSheetWindows)
#include "tst_sheetwindows.moc"
