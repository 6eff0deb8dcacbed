#pragma once

#include "shell/window.h"

// The French method sheet of the solid-web path, as a picture.
class Form6 : public Window {
    Q_OBJECT
public:
    static constexpr const char* kName = "Form6";
    Form6();
};
