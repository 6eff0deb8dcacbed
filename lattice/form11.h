#pragma once

#include "shell/window.h"

// Input window for lattice-girder portal frames.
class Form11 : public Window {
    Q_OBJECT
public:
    static constexpr const char* kName = "Form11";
    Form11();
    QString load() override;
};
