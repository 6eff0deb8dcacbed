#pragma once

#include "shell/window.h"

// Report window of the lattice-girder path, in this version only a note
// with the way back to the results and out.
class Form13 : public Window {
    Q_OBJECT
public:
    static constexpr const char* kName = "Form13";
    Form13();
    QString load() override;
};
