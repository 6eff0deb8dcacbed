#pragma once
// The windows of the application shell: start window, "Add a Language",
// introduction and structure-type choice.

#include "window.h"

#include <QImage>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTimer;
struct StructureTypeBox;

// Start window: language list, slide show, "Add a Language" and "Exit".
class FrmLanguage : public Window {
    Q_OBJECT
public:
    static constexpr const char* kName = "FrmLanguage";
    static constexpr int kSlides = 18;
    FrmLanguage();
    QString load() override;

    // One step of the slide show (the timer's handler).
    void Timer1_Timer();
    qint16 slideIndex() const { return intSlideIndex; }

private:
    void Combo1_Click(int index);
    void Command1_Click();
    void Command2_Click();
    void showSlide(int number);
    void requestSlide(int index);
    void slideReady(int index, const QImage& image);

    QComboBox* Combo1 = nullptr;
    QTimer* Timer1 = nullptr;
    std::array<QLabel*, kSlides> slides{}; // Image5 .. Image22
    qint16 intSlideIndex = 0;
    QImage next; // the frame read ahead of its turn
    int nextIndex = -1;
    int pendingIndex = -1; // the frame being read
    int wantedIndex = -1; // the frame to read once that is done
};

// "Add a Language": one picture of instructions, nothing else.
class Form8 : public Window {
    Q_OBJECT
public:
    static constexpr const char* kName = "Form8";
    Form8();
};

// Introduction: what the method covers and how to use its results.
class Form9 : public Window {
    Q_OBJECT
public:
    static constexpr const char* kName = "Form9";
    Form9();
    QString load() override;

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
};

// Structure-type choice: single portal frame, solid-web or lattice-girder frames.
class Form10 : public Window {
    Q_OBJECT
public:
    static constexpr const char* kName = "Form10";
    Form10();
    QString load() override;

private:
    // The click of Check1, Check2 or Check3.
    void typeClick(const StructureTypeBox& type);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
};
