#pragma once

#include "shell/window.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Input window for lattice-girder portal frames: the fire situation, the
// number of spans in fire, the roof load, the spans L1 to Ln and the
// stiffnesses K1 and K2 of the cold parts. Every change is stored in the
// shared record at once; "Suivant" is enabled once everything the
// calculation needs is there. With the fire wall parallel to the frames the
// window sends the user to chapter 6 of the design guide instead.
class Form11 : public Window {
    Q_OBJECT
public:
    static constexpr const char* kName = "Form11";
    Form11();
    QString load() override;

private:
    // Sets the boxes and choices again from `theCase` through the window's
    // own handlers, as the results window's "Back" needs.
    void refill(const Module1& theCase);

    // Fire situation
    void Check1_Click();
    void Check2_Click();
    void Option1_Click();
    void Option2_Click();

    // Span count
    void Text1_Change();

    // Navigation
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    void evaluateNext();
    void showWarnings();
    void setSpanRowsShown(int rows);
    void showPositionInputs(bool middle);
    void setStiffnessRowsShown(bool k1, bool k2);

    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command2 = nullptr;
    // Span i+1: its caption Label5(i), its box Text(6+i) and its unit Label7(i).
    std::array<QLabel*, 6> spanCaptions{};
    std::array<QLineEdit*, 6> spanBoxes{};
    std::array<QLabel*, 6> spanUnits{};
};
