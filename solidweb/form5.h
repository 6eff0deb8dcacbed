#pragma once

#include "shell/window.h"

class QCheckBox;

// Chooser of the method sheet's language, for a language that is neither
// French nor English.
class Form5 : public Window {
    Q_OBJECT
public:
    static constexpr const char* kName = "Form5";
    Form5();

private:
    void Check1_Click(); // "Français"
    void Check2_Click(); // "English"

    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
};
