#include "form5.h"

#include "solidweb/form6.h"
#include "solidweb/form7.h"

// Kept out of the taskbar.
Form5::Form5()
    : SheetChooser(
        kName, WindowBorder::FixedDialog, [] { openWindow<Form6>(); }, [] { openWindow<Form7>(); })
{
}
