#pragma once

#include "core/captions.h"
#include "shell/window.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QFrame;
class ReportDocument;

// Texts of the single portal frame window (lines 160 to 168).
extern const CaptionList kForm17Captions;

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
    void Text1_Change();
    void Text2_Change();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void showCheck();

    QLabel* Label12 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label4_2 = nullptr;    // Label4(2)
    QWidget* Line2 = nullptr;
    QWidget* Line3 = nullptr;
    QWidget* Line4 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Image4 = nullptr;
    QPushButton* Command3 = nullptr;
    // Out-of-range notes beside the inputs (the method covers L up to 30 m, H up to 12.5 m).
    QLabel* lblWarningL = nullptr;
    QLabel* lblWarningH = nullptr;
    // Where the last printout went, or why it failed.
    QLabel* lblPrinted = nullptr;
};
