#include "form6.h"

#include <QLabel>

// The sheet is the window's background picture, at natural size from the top
// left corner, on white; the logo banner is stretched under it.
Form6::Form6()
    : Window(kName, 14520, 11205)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    makePicture(this, "Picture", 0, 0, 14430, 9075, QStringLiteral("Form6/Image1.png"), false);
    makePicture(this, "Image2", 0, 9000, 14475, 1815, QStringLiteral("common/banner.png"), true);
}
