#pragma once

#include "shell/window.h"

// Results window of the solid-web path.
class Form3 : public Window {
    Q_OBJECT
public:
    static constexpr const char* kName = "Form3";
    Form3();
    QString load() override;
};
