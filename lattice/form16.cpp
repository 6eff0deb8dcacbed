#include "form16.h"

// The sheet at natural size, the logo picture stretched into the empty lower
// left part of it, on top. Resizing the window moves neither.
Form16::Form16()
    : SheetWindow(kName,
        {10800, 11835, WindowBorder::Sizable, false,
            {{"Image1", 120, 0, 10560, 11760, "Form16/Image1.png", false},
                {"Image2", 240, 8400, 5145, 2640, "common/sheet_logo.png", true}}})
{
}
