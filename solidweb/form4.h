#pragma once

#include "shell/reportwindow.h"
#include "solidweb/form3.h"
#include "solidweb/form5.h"
#include "solidweb/form6.h"
#include "solidweb/form7.h"

class ReportDocument;

// Report window of the solid-web path: inputs, intermediate results and
// results as editable boxes; prints the four-page report, shows the method
// sheet, goes back to the results window or ends the program.
class Form4 : public ReportWindow<Form3, Form6, Form7, Form5> {
    Q_OBJECT
public:
    static constexpr const char* kName = "Form4";
    Form4();
    QString load() override;
    QString buildReport(ReportDocument* doc) const override;

private:
    void set(const char* box, const QString& text);
};
