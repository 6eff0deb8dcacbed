#pragma once

#include "shell/window.h"

// Results window of the lattice-girder path: runs the calculation each time
// it opens and shows the push displacements, the pull force or forces and
// the pull displacements of the case rounded, with its sketches.
class Form12 : public Window {
    Q_OBJECT
public:
    static constexpr const char* kName = "Form12";
    static constexpr bool kFreshWhenShownAgain = true;
    Form12();
    QString load() override;

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
};
