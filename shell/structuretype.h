#pragma once
// The structure-type window as the input windows reach it: "Précédent" and
// "Menu principal" go back to it, and the single-frame report takes its
// caption from it when it is open.

class QWidget;

// Shows the structure-type window: raises it when it is open, otherwise
// opens it. Returns nullptr when the opening failed (the program is then
// stopping).
QWidget* openStructureTypeWindow();

// The structure-type window when it is open (shown or hidden), else nullptr.
QWidget* structureTypeWindow();
