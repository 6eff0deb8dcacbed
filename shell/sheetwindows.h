#pragma once
// The method-sheet windows of the report windows: a sheet window shows the
// one-page calculation method as pictures; a chooser lets the user pick the
// French or the English sheet. Each path's windows are small classes made
// from a description:
//
//     // form6.h
//     class Form6 : public SheetWindow {
//         Q_OBJECT
//     public:
//         static constexpr const char* kName = "Form6";
//         Form6();
//     };
//     // form6.cpp
//     Form6::Form6()
//         : SheetWindow(kName, {14520, 11205, WindowBorder::FixedSingle, true,
//                               {{"Picture", 0, 0, 14430, 9075, "Form6/Image1.png", false},
//                                {"Image2", 0, 9000, 14475, 1815, "common/banner.png", true}}})
//     {
//     }
//
//     Form5::Form5()
//         : SheetChooser(kName, WindowBorder::FixedDialog, [] { openWindow<Form6>(); },
//                        [] { openWindow<Form7>(); })
//     {
//     }
//
// and the report window's button is one line:
//
//     showMethodSheet<Form6, Form7, Form5>(module1().dblLanguageColumn);

#include "report/frame.h"
#include "shell/window.h"

#include <vector>

// A picture of a sheet window: a picture file of the program at a place in
// twips, at its natural size from the box's top-left corner or stretched into
// the box. Pictures listed later lie on top.
struct SheetPicture {
    const char* name; // objectName
    int left, top, width, height;
    const char* file; // below the pictures folder
    bool stretched;
};

struct SheetWindowDescription {
    int width, height; // inside size in twips
    WindowBorder border;
    bool whiteBackground;
    std::vector<SheetPicture> pictures;
};

// A window that shows its pictures and has no handler of its own; it closes
// with its title-bar close box. Resizing a sizable one moves no picture.
class SheetWindow : public Window {
    Q_OBJECT
protected:
    SheetWindow(const char* name, const SheetWindowDescription& description);
};

// The language chooser: "Français" (Check1, upper) and "English" (Check2,
// lower), each of which closes the chooser and then opens its sheet. It opens
// with both boxes clear; closed with its close box it opens nothing.
class SheetChooser : public Window {
    Q_OBJECT
protected:
    SheetChooser(const char* name, WindowBorder border, void (*openFrench)(), void (*openEnglish)());

private:
    void Check1_Click();
    void Check2_Click();

    void (*openFrench)();
    void (*openEnglish)();
};

// Shows the method sheet for `languageColumn` (methodSheetWindow): a window
// already open comes to the front, the report window stays as it is.
template <class French, class English, class Chooser> void showMethodSheet(double languageColumn)
{
    switch (methodSheetWindow(languageColumn)) {
    case MethodSheetWindow::French:
        openWindow<French>();
        break;
    case MethodSheetWindow::English:
        openWindow<English>();
        break;
    case MethodSheetWindow::Chooser:
        openWindow<Chooser>();
        break;
    }
}
