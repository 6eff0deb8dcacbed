/*
 * Builds the two kinds of method-sheet window at construction: a sheet window sets its border, an
 * optional white background and its pictures, and a chooser makes two check boxes whose clicks
 * close the chooser and then call the open function it was given.
 */
#include "sheetwindows.h"

#include <QLabel>

SheetWindow::SheetWindow(const char* name, const SheetWindowDescription& d)
    : Window(name, d.width, d.height)
{
    setBorder(d.border);
    if (d.whiteBackground) {
        // Without auto-fill the palette's Window colour is not painted behind the pictures.
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
    }
    // Pictures are made in list order, so a later one is stacked above an earlier one.
    for (const SheetPicture& picture : d.pictures)
        makePicture(this, picture.name, picture.left, picture.top, picture.width, picture.height,
            QString::fromLatin1(picture.file), picture.stretched);
}

SheetChooser::SheetChooser(const char* name, WindowBorder border, void (*french)(), void (*english)())
    : Window(name, 4680, 3090)
    , openFrench(french)
    , openEnglish(english)
{
    setBorder(border);
    const QFont font = designFont("MS Sans Serif", 12, true, true);
    auto* check1 = make<CheckBox>(this, "Check1", 1080, 720, 2655, 495);
    check1->setText(QStringLiteral("Français"));
    check1->setFont(font);
    auto* check2 = make<CheckBox>(this, "Check2", 1080, 1560, 2655, 495);
    check2->setText(QStringLiteral("English"));
    check2->setFont(font);
    connect(check1, &QCheckBox::clicked, this, &SheetChooser::Check1_Click);
    connect(check2, &QCheckBox::clicked, this, &SheetChooser::Check2_Click);
}

void SheetChooser::Check1_Click()
{
    close();
    openFrench();
}

void SheetChooser::Check2_Click()
{
    close();
    openEnglish();
}
