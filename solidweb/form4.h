#pragma once

#include "shell/window.h"

// Report window of the solid-web path.
class Form4 : public Window {
    Q_OBJECT
public:
    static constexpr const char* kName = "Form4";
    Form4();
    QString load() override;
};
