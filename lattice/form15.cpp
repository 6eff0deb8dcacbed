#include "form15.h"

#include "lattice/form14.h"
#include "lattice/form16.h"

// Shown in the taskbar, unlike the solid-web path's chooser.
Form15::Form15()
    : SheetChooser(
        kName, WindowBorder::FixedSingle, [] { openWindow<Form16>(); }, [] { openWindow<Form14>(); })
{
}
