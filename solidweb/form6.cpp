#include "form6.h"

// The sheet is the window's background picture, at natural size from the top
// left corner, on white; the logo banner is stretched under it.
Form6::Form6()
    : SheetWindow(kName,
        {14520, 11205, WindowBorder::FixedSingle, true,
            {{"Picture", 0, 0, 14430, 9075, "Form6/Image1.png", false},
                {"Image2", 0, 9000, 14475, 1815, "common/banner.png", true}}})
{
}
