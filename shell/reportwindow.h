#pragma once
// The skeleton both report windows share: the report built on request from
// the window's captions and boxes as they stand, and the four buttons
// "Imprimer" (`Command1`), "Précédent" (`Command2`, back to the results
// window, which computes this window's case anew), "Quitter" (`Command3`)
// and "Aperçu du Code de calcul" (`Command4`, the method sheet by the
// window's language column).
//
//     class Form13 : public ReportWindow<Form12, Form16, Form14, Form15> {
//         Q_OBJECT
//     public:
//         Form13() : ReportWindow(kName, 15240, 10845, "QVR-lattice-report") { ...build controls...;
//                                                                             connectReportButtons(); }
//         QString buildReport(ReportDocument* doc) const override;
//     };

#include "core/program_state.h"
#include "shell/controls.h"
#include "shell/program.h"
#include "shell/sheetwindows.h"
#include "shell/window.h"

#include <QAbstractButton>
#include <QLabel>

class ReportDocument;

template <class Results, class French, class English, class Chooser> class ReportWindow : public Window {
public:
    static constexpr bool kFreshWhenShownAgain = true;

    // `pdfBaseName` names the PDF written when there is no printer.
    ReportWindow(const char* name, int widthTwips, int heightTwips, const char* pdfBaseName)
        : Window(name, widthTwips, heightTwips)
        , pdfName(QLatin1String(pdfBaseName))
    {
    }

    // The report as "Imprimer" prints it now. Returns an error message when
    // the translation table cannot serve it (the program then stops).
    virtual QString buildReport(ReportDocument* doc) const = 0;

protected:
    // Connects the four buttons; the window's `lblPrintStatus` tells where a
    // printout went. Call once the controls are built.
    void connectReportButtons()
    {
        onClicks(this,
            {{"Command1", &ReportWindow::Command1_Click}, {"Command2", &ReportWindow::Command2_Click},
                {"Command3", &ReportWindow::Command3_Click}, {"Command4", &ReportWindow::Command4_Click}});
    }

private:
    void Command1_Click()
    {
        printFromWindow(control<QLabel>(this, "lblPrintStatus"), pdfName, figures.dblLanguageColumn,
            [this](ReportDocument* doc) { return buildReport(doc); });
    }
    // The results window shows this window's case again, computed anew
    // from its inputs, whatever has been typed since.
    void Command2_Click()
    {
        const Module1 shown = figures; // this window goes with the close
        close();
        openWindowFor<Results>(shown);
    }
    void Command3_Click() { endProgram(); }
    void Command4_Click() { showMethodSheet<French, English, Chooser>(languageColumn()); }

    QString pdfName;
};
