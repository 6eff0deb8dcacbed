#pragma once

#include "shell/window.h"

// The English method sheet of the solid-web path, as a picture.
class Form7 : public Window {
    Q_OBJECT
public:
    static constexpr const char* kName = "Form7";
    Form7();
};
