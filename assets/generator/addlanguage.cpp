// The "Add a Language" page: how to add a column to the translation table,
// in English above and French below a dashed rule.

#include "drawkit.h"
#include "generator.h"

using namespace drawkit;

namespace {

// The canvas is kWidth x kHeight pixels. kMargin is kept clear at the left, the right and the top,
// and the fitting loop also keeps it clear at the bottom.
constexpr int kWidth = 420;
constexpr int kHeight = 497;
constexpr qreal kMargin = 16;

enum class Kind { Title, Text, Heading, Item, Rule };

struct Block {
    Kind kind;
    const char* text; // UTF-8
};

// Blocks are laid out top to bottom in this order. The Rule entry's text is never drawn. The
// spacing before a block depends on its own kind and on the kind of the block before it.
const Block kPage[] = {
    {Kind::Title, "How to add a language."},
    {Kind::Text, "To add another language, please follow the succeeding procedure :"},
    {Kind::Item, "1. Open the file wich is called « langues » ;"},
    {Kind::Item, "2. Make the translation of the different texts ;"},
    {Kind::Item, "3. Save it and close it."},
    {Kind::Heading, "Remarks :"},
    {Kind::Item, "-  Your text must be under 60 characters"},
    {Kind::Item,
        "-  Take care to respect the number of column of the first character for every "
        "line (1, 61, 121, 181, 241, 301, 361...)."},
    {Kind::Rule, ""},
    {Kind::Text, "De manière à ajouter votre propre langue, suivez les instructions suivantes"},
    {Kind::Item, "1. Ouvrez le fichier appelé « langues » ;"},
    {Kind::Item, "2. Faites la traduction de l'ensemble des textes ;"},
    {Kind::Item, "3. Enregistrez et fermez la fenêtre."},
    {Kind::Heading, "Remarque :"},
    {Kind::Item, "- Votre texte doit contenir un maximum de 60 caractères"},
    {Kind::Item,
        "- Prêter attention à respecter le numéro de colonne du premier caractère pour "
        "chaque ligne (1, 61, 121, 181, 241, 301, 361...)."},
};

// Title is bold italic underlined and 4 px larger than the body size. Heading is bold. Text, Item
// and anything else are plain.
QFont fontFor(Kind kind, qreal size)
{
    switch (kind) {
    case Kind::Title: {
        QFont f = sans(size + 4, true, true);
        f.setUnderline(true);
        return f;
    }
    case Kind::Heading:
        return sans(size, true);
    default:
        return sans(size);
    }
}

// Lays the page out with body text of `size` pixels; draws when `p` is given.
// Returns the bottom of the text.
qreal layout(QPainter* p, qreal size)
{
    qreal y = kMargin;
    const qreal width = kWidth - 2 * kMargin;
    // Starting from Title means the first block adds no extra space. It also means a Text that
    // follows the title gets the half-size gap below.
    Kind previous = Kind::Title;
    for (const Block& block : kPage) {
        if (block.kind == Kind::Rule) {
            y += size * 0.9;
            if (p) {
                p->save();
                QPen dashes = pen(kInk, 1.2, Qt::CustomDashLine);
                dashes.setDashPattern({5, 4});
                p->setPen(dashes);
                p->drawLine(QPointF(kMargin, y + 0.5), QPointF(kWidth - kMargin, y + 0.5));
                p->restore();
            }
            y += size * 1.2;
            previous = block.kind;
            continue;
        }
        // Extra space goes before each heading and before the first item after a paragraph. At
        // size 14 that is 7.7 px.
        if (block.kind == Kind::Heading || (block.kind == Kind::Item && previous == Kind::Text))
            y += size * 0.55;
        if (block.kind == Kind::Text && previous == Kind::Title)
            y += size * 0.5;
        const qreal indent = block.kind == Kind::Item ? size * 1.4 : 0;
        // The 1000 px height is only room for wrapping. boundingRect gives the height the wrapped
        // text really takes, and y advances by that.
        const QRectF box(kMargin + indent, y, width - indent, 1000);
        const QFont font = fontFor(block.kind, size);
        const QString text = QString::fromUtf8(block.text);
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        const QRectF used = QFontMetricsF(font).boundingRect(box, flags, text);
        if (p) {
            p->setFont(font);
            p->setPen(kInk);
            p->drawText(box, flags, text);
        }
        y += used.height() + size * 0.25;
        previous = block.kind;
    }
    return y;
}

QImage addLanguagePage()
{
    QImage image = canvas(kWidth, kHeight);
    // The largest body size whose page fits.
    qreal size = 14;
    // Each try runs a full layout with no painter, which only measures. The size shrinks by half a
    // pixel from 14. If 14 and 13.5 end below 481 but 13 fits, 13 is drawn. If nothing fits, the
    // loop stops at 9 and that size is drawn anyway.
    while (size > 9 && layout(nullptr, size) > kHeight - kMargin)
        size -= 0.5;
    QPainter p;
    begin(p, image);
    layout(&p, size);
    p.end();
    return image;
}

} // namespace

REGISTER_PICTURE("Form8/Image1.png", addLanguagePage);
