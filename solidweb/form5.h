#pragma once

#include "shell/sheetwindows.h"

// Chooser of the method sheet's language, for a language that is neither
// French nor English.
class Form5 : public SheetChooser {
    Q_OBJECT
public:
    static constexpr const char* kName = "Form5";
    Form5();
};
