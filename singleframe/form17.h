#pragma once

#include "shell/window.h"
#include "singleframe/calc.h"
#include "singleframe/captions.h"

class QPushButton;
class ReportDocument;

// Single portal frame window: input, verdict and printing.
class Form17 : public Window {
    Q_OBJECT
public:
    static constexpr const char* kName = "Form17";
    Form17();
    QString load() override;
    // The report as "PRINT" prints it now. Returns an error message when the
    // translation table cannot serve it (the program then stops).
    QString buildReport(ReportDocument* doc) const;

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void showCheck();
    void showNoResult(bool shown);
    bool aBoxIsEmptied() const;
    // L and H as the two boxes hold them now.
    SingleFrameInputs typedInputs() const;

    QPushButton* Command3 = nullptr;
    // The record as the window opened: its language (and the scope notes
    // read in it) are the window's, for what it shows and prints, whatever
    // language is chosen while it stays open.
    Module1 openedWith;
};
