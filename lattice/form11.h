#pragma once

#include "shell/window.h"

// Input window for lattice-girder portal frames. The lattice calculation is
// not in this version: the window opens with its heading and its way back
// and out, and says that the path is not available yet.
class Form11 : public Window {
    Q_OBJECT
public:
    static constexpr const char* kName = "Form11";
    Form11();
    QString load() override;

private:
    void Command3_Click();
    void Command4_Click();
};
