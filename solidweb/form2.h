#pragma once

#include "shell/window.h"

// Input window for solid-web portal frames.
class Form2 : public Window {
    Q_OBJECT
public:
    static constexpr const char* kName = "Form2";
    Form2();
    QString load() override;
};
