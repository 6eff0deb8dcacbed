#pragma once

#include "shell/window.h"

class QLabel;
class ReportDocument;

// Report window of the lattice-girder path: the inputs and the rounded
// results as editable boxes, with the push and pull sketches of the case;
// prints the three-page report, shows the method sheet, goes back to the
// results window or ends the program.
class Form13 : public Window {
    Q_OBJECT
public:
    static constexpr const char* kName = "Form13";
    Form13();
    QString load() override;
    // The report as "Imprimer" prints it now. Returns an error message when
    // the translation table cannot serve it (the program then stops).
    QString buildReport(ReportDocument* doc) const;

private:
    void Command1_Click(); // "Imprimer"
    void Command2_Click(); // "Précédent"
    void Command3_Click(); // "Quitter"
    void Command4_Click(); // "Aperçu du Code de calcul"

    void showSketch(const char* name);

    QLabel* lblMessage = nullptr; // why some results show "/"
    QLabel* lblPrintStatus = nullptr; // where the last printout went, or why it failed
};
