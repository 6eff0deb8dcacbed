#pragma once

#include "shell/window.h"

class ReportDocument;

// Report window of the solid-web path: inputs, intermediate results and
// results as editable boxes; prints the four-page report, shows the method
// sheet, goes back to the results window or ends the program.
class Form4 : public Window {
    Q_OBJECT
public:
    static constexpr const char* kName = "Form4";
    Form4();
    QString load() override;
    // The report as "Imprimer" prints it now. Returns an error message when
    // the translation table cannot serve it (the program then stops).
    QString buildReport(ReportDocument* doc) const;

private:
    void Command1_Click(); // "Imprimer"
    void Command2_Click(); // "Précédent"
    void Command3_Click(); // "Quitter"
    void Command4_Click(); // "Aperçu du Code de calcul"

    void set(const char* box, const QString& text);
};
