#pragma once

#include "shell/sheetwindows.h"

// The French method sheet of the lattice-girder path, as a picture, in a
// window the user can resize, minimize and maximize.
class Form16 : public SheetWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "Form16";
    Form16();
};
