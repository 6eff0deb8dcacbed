#pragma once

#include "shell/sheetwindows.h"

// The English method sheet of the lattice-girder path, as a picture, in a
// window the user can resize, minimize and maximize.
class Form14 : public SheetWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "Form14";
    Form14();
};
