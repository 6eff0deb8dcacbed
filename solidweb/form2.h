#pragma once

#include "shell/window.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Input window for solid-web portal frames: the column and beam sections,
// the fire situation, the frame geometry, the roof load and the span counts.
// Every change is stored in the shared record at once; "Suivant" is enabled
// once everything the calculation needs is there.
class Form2 : public Window {
    Q_OBJECT
public:
    static constexpr const char* kName = "Form2";
    Form2();
    QString load() override;

private:
    // One section frame (column or beam); the two are made alike.
    struct SectionFrame {
        QGroupBox* frame = nullptr;
        QComboBox* type = nullptr;    // cboType / cboTypeBeam
        QComboBox* profile = nullptr; // cboProfile / cboProfileBeam
        QLabel* profileCaption = nullptr;
        std::array<QLabel*, 5> values{};    // h, b, tf, tw, r value labels
        std::array<QLineEdit*, 5> boxes{};  // h, b, tf, tw, r typing boxes
        QLabel* inertiaValue = nullptr;     // lblProfile(34) / lblProfile(35)
        QLineEdit* inertiaBox = nullptr;    // Text2 / Text9
        std::array<int, 5> emptyOrder{};    // order in which "USER" empties the boxes
        bool beam = false;
        bool pickHandled = false;           // the index change of this pick already ran the handler
        bool typeHandled = false;
        QString message;                    // why the table could not be used, if so
    };

    void buildFrame(SectionFrame& f, bool beam, int left);

    // Section frames
    void typeClick(SectionFrame& f);
    void profileClick(SectionFrame& f);
    void txtProfile_Change(int index);

    // Fire situation
    void Check1_Click();
    void Check2_Click();
    void Option1_Click();
    void Option2_Click();

    // Value boxes
    void txtLenght_Change();
    void txtHeight_Change();
    void Text1_Change();
    void Text2_Change();
    void Text4_Change();
    void Text5_Change();
    void Text6_Change();
    void Text7_Change();
    void Text9_Change();

    // Navigation
    void cmdNext_Click();
    void cmdMainmenu_Click();
    void cmdQuit_Click();

    void evaluateNext();
    void showTableMessages();

    SectionFrame column;
    SectionFrame beam;
    std::array<QLineEdit*, 10> txtProfile{};
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QLineEdit* txtLenght = nullptr;
    QLineEdit* txtHeight = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text6 = nullptr;
    QLineEdit* Text7 = nullptr;
    QLineEdit* Text9 = nullptr;
    QPushButton* cmdNext = nullptr;
    // Notes beside L and H above the range the method covers (L 40 m, H 20 m).
    QLabel* lblSpanWarning = nullptr;
    QLabel* lblHeightWarning = nullptr;
    // Why a section table could not be listed or read.
    QLabel* lblTableMessage = nullptr;
};
