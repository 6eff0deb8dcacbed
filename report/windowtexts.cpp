#include "windowtexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace {

// A box's text as the box shows it on its one line: a pasted line end, a tab
// or another control character shows as a blank there, and prints so.
QString asShownOnOneLine(QString text)
{
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    return text;
}

} // namespace

ControlTexts collectControlTexts(const QWidget& window)
{
    ControlTexts texts;
    for (const QLabel* l : window.findChildren<QLabel*>())
        texts.insert(l->objectName(), l->text());
    for (const QLineEdit* e : window.findChildren<QLineEdit*>())
        texts.insert(e->objectName(), asShownOnOneLine(e->text()));
    return texts;
}
