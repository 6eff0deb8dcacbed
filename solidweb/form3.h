#pragma once

#include "shell/window.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// Results window of the solid-web path: checks the compartment layout, runs
// the calculation and shows the push and pull results rounded.
class Form3 : public Window {
    Q_OBJECT
public:
    static constexpr const char* kName = "Form3";
    Form3();
    QString load() override;

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    void hideResultArea();
    // A result box: the rounded figure, or "/" when there is none.
    void showResult(QLineEdit* box, double value, bool defined);

    QLabel* Label12 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QFrame* Line2 = nullptr;
    QFrame* Line3 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QList<QWidget*> resultArea;
    bool noResult = false;
};
