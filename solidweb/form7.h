#pragma once

#include "shell/sheetwindows.h"

// The English method sheet of the solid-web path, as a picture.
class Form7 : public SheetWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "Form7";
    Form7();
};
