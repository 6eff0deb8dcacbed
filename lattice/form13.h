#pragma once

#include "lattice/form12.h"
#include "lattice/form14.h"
#include "lattice/form15.h"
#include "lattice/form16.h"
#include "shell/reportwindow.h"

class QLabel;
class ReportDocument;

// Report window of the lattice-girder path: the inputs and the rounded
// results as editable boxes, with the push and pull sketches of the case;
// prints the three-page report, shows the method sheet, goes back to the
// results window or ends the program.
class Form13 : public ReportWindow<Form12, Form16, Form14, Form15> {
    Q_OBJECT
public:
    static constexpr const char* kName = "Form13";
    Form13();
    QString load() override;
    QString buildReport(ReportDocument* doc) const override;

private:
    void showSketch(const char* name);

    QLabel* lblMessage = nullptr; // why some results show "/"
};
