#include "form5.h"

#include "solidweb/form6.h"
#include "solidweb/form7.h"

#include <QCheckBox>

Form5::Form5()
    : Window(kName, 4680, 3090)
{
    setWindowFlag(Qt::Dialog); // kept out of the taskbar where the desktop allows
    const QFont font = designFont("MS Sans Serif", 12, true, true);
    Check1 = make<CheckBox>(this, "Check1", 1080, 720, 2655, 495);
    Check1->setText(QStringLiteral("Français"));
    Check1->setFont(font);
    Check2 = make<CheckBox>(this, "Check2", 1080, 1560, 2655, 495);
    Check2->setText(QStringLiteral("English"));
    Check2->setFont(font);
    connect(Check1, &QCheckBox::clicked, this, &Form5::Check1_Click);
    connect(Check2, &QCheckBox::clicked, this, &Form5::Check2_Click);
}

void Form5::Check1_Click()
{
    close();
    openWindow<Form6>();
}

void Form5::Check2_Click()
{
    close();
    openWindow<Form7>();
}
