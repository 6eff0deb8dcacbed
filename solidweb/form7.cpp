#include "form7.h"

// As the French sheet: background picture at natural size on white, the
// logo banner stretched under it.
Form7::Form7()
    : SheetWindow(kName,
        {14520, 10305, WindowBorder::FixedSingle, true,
            {{"Picture", 0, 0, 13380, 8580, "Form7/Image1.png", false},
                {"Image2", -120, 8520, 14475, 1815, "common/banner.png", true}}})
{
}
