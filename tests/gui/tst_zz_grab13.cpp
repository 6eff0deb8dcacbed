// throwaway: grabs of Form13 into /tmp/grab13
#include "tests/support/testsupport.h"
#include "core/program_state.h"
#include "lattice/calc.h"
#include "lattice/form13.h"
#include <QDir>
#include <QFile>
#include <QPushButton>
#include "report/printer.h"
#include <QtTest>

// For columns 1 and 61 and each of five fire cases, this fills the lattice state, runs
// CalculateLatticeResults, and opens Form13. It then saves a picture of the window and a copy of
// its PDF report, both named after the case and column.
class Grab : public QObject {
    Q_OBJECT
private slots:
    void grab()
    {
        pinTestLocale();
        installTestHooks();
        setIgnoreDefaultPrinter(true);
        TestFolder folder;
        QDir().mkpath("/tmp/grab13");
        struct C { const char* name; bool middle; int n; double k1; };
        // Each case gives: name, fire in the middle or at the end, number of spans in fire, and
        // K1.
        const C cases[] = {{"mid2", true, 2, 1e6}, {"mid1", true, 1, 1e6}, {"end1", false, 1, 0}, {"end3", false, 3, 0}, {"nores", true, 1, 0}};
        for (double column : {1.0, 61.0}) {
            for (const C& c : cases) {
                // Each case starts from a reset state, so values from the previous case cannot
                // carry over.
                resetModule1();
                Module1& m = module1();
                m.dblLanguageColumn = column;
                m.intWallPerpendicular = 1;
                m.intFireMiddle = c.middle; m.intFireEnd = !c.middle;
                m.intSpansInFire = c.n; m.dblRoofLoad = 10000;
                // L2 and L3 are set only when the case has that many spans in fire.
                m.dblSpanL1 = 20000; if (c.n > 1) m.dblSpanL2 = 25000; if (c.n > 2) m.dblSpanL3 = 30000;
                m.dblStiffnessK1 = c.k1; m.dblStiffnessK2 = 2e6;
                m.strCaptionK1 = column == 1 ? "Rigidité équivalente K1" : "Equivalent stiffness K1";
                m.strCaptionK2 = column == 1 ? "Rigidité équivalente K2" : "Equivalent stiffness K2";
                CalculateLatticeResults(m);
                auto* w = openWindow<Form13>();
                QVERIFY(w);
                // The short wait lets the window lay out and paint before it is grabbed.
                QTest::qWait(50);
                w->grab().save(QStringLiteral("/tmp/grab13/%1-%2.png").arg(c.name).arg(int(column)));
                QDir d(folder.path());
                // Removing earlier PDFs means the report copied below is the one made by this
                // click.
                for (const QString& f : d.entryList({"*.pdf"})) d.remove(f);
                w->findChild<QPushButton*>("Command1")->click();
                // QFile::copy does not overwrite an existing file, so the earlier copy is removed
                // first.
                QFile::remove(QStringLiteral("/tmp/grab13/%1-%2.pdf").arg(c.name).arg(int(column)));
                QFile::copy(d.filePath("QVR-lattice-report-1.pdf"), QStringLiteral("/tmp/grab13/%1-%2.pdf").arg(c.name).arg(int(column)));
                closeEverything();
            }
        }
    }
};
QTEST_MAIN(Grab)
#include "tst_zz_grab13.moc"
