#pragma once

#include "shell/sheetwindows.h"

// Chooser of the lattice method sheet's language, for a language that is
// neither French nor English.
class Form15 : public SheetChooser {
    Q_OBJECT
public:
    static constexpr const char* kName = "Form15";
    Form15();
};
