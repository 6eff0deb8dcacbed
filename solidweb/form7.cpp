#include "form7.h"

#include <QLabel>

// As the French sheet: background picture at natural size on white, the
// logo banner stretched under it.
Form7::Form7()
    : Window(kName, 14520, 10305)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    makePicture(this, "Picture", 0, 0, 13380, 8580, QStringLiteral("Form7/Image1.png"), false);
    makePicture(this, "Image2", -120, 8520, 14475, 1815, QStringLiteral("common/banner.png"), true);
}
