#pragma once

#include "shell/window.h"

class QLabel;
class QPushButton;

// Results window of the solid-web path: checks the compartment layout, runs
// the calculation and shows the push and pull results rounded.
class Form3 : public Window {
    Q_OBJECT
public:
    static constexpr const char* kName = "Form3";
    static constexpr bool kFreshWhenShownAgain = true;
    Form3();
    QString load() override;

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    // A result box: the rounded figure, or "/" when there is none.
    void showResult(const char* box, double value, bool defined);

    QLabel* Label12 = nullptr;
    QPushButton* Command4 = nullptr;
    bool noResult = false;
};
