#pragma once

#include "shell/window.h"

// Single portal frame window: input, verdict and printing.
class Form17 : public Window {
    Q_OBJECT
public:
    static constexpr const char* kName = "Form17";
    Form17();
    QString load() override;
};
