#include "windowtexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

ControlTexts collectControlTexts(const QWidget& window)
{
    ControlTexts texts;
    for (const QLabel* l : window.findChildren<QLabel*>())
        texts.insert(l->objectName(), l->text());
    for (const QLineEdit* e : window.findChildren<QLineEdit*>())
        texts.insert(e->objectName(), e->text());
    return texts;
}
