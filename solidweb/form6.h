#pragma once

#include "shell/sheetwindows.h"

// The French method sheet of the solid-web path, as a picture.
class Form6 : public SheetWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "Form6";
    Form6();
};
