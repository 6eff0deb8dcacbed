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
struct SectionFrameNames;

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
    // Sets every list, box and choice again from `theCase` through the
    // window's own handlers, as the results window's "Back" needs.
    void refill(const Module1& theCase);

    // One section frame (column or beam); the two are made alike.
    struct SectionFrame {
        QGroupBox* frame = nullptr;
        QComboBox* type = nullptr; // cboType / cboTypeBeam
        QComboBox* profile = nullptr; // cboProfile / cboProfileBeam
        QLabel* profileCaption = nullptr;
        std::array<QLabel*, 5> values{}; // h, b, tf, tw, r value labels
        std::array<QLineEdit*, 5> boxes{}; // h, b, tf, tw, r typing boxes
        QLabel* inertiaValue = nullptr; // lblProfile(34) / lblProfile(35)
        QLineEdit* inertiaBox = nullptr; // Text2 / Text9
        std::array<int, 5> emptyOrder{}; // rows in the order "USER" empties their boxes
        const SectionFrameNames* names = nullptr;
        bool beam = false;
        bool pickHandled = false; // the index change of this pick already ran the handler
        bool typeHandled = false;
        QString message; // why the table could not be used, if so
    };

    void buildFrame(SectionFrame& f, const SectionFrameNames& names, bool beam);
    void refillFrame(SectionFrame& f, const Module1& theCase);
    static void pickEntry(QComboBox* list, const QString& text);

    // Section frames
    void typeClick(SectionFrame& f);
    void profileClick(SectionFrame& f);

    // Fire situation
    void wallClick(bool perpendicular); // Check1 / Check2
    void positionClick(bool middle); // Option1 / Option2

    // Navigation
    void cmdNext_Click();
    void cmdMainmenu_Click();
    void cmdQuit_Click();

    void evaluateNext();
    void showTableMessages();

    SectionFrame column;
    SectionFrame beam;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QPushButton* cmdNext = nullptr;
    // Why a section table could not be listed or read.
    QLabel* lblTableMessage = nullptr;
};
