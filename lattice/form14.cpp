#include "form14.h"

// The sheet is the window's background picture, at natural size from the top
// left corner; the logo picture is stretched over its lower left part.
// Resizing the window moves neither.
Form14::Form14()
    : SheetWindow(kName,
        {13620, 13065, WindowBorder::Sizable, false,
            {{"Picture", 0, 0, 13005, 13170, "Form14/Picture.png", false},
                {"Image2", 120, 9600, 6345, 3000, "common/sheet_logo.png", true}}})
{
}
