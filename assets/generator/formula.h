#pragma once
// Typesetting of formulas and running text for the method sheets.
//
// A formula is written in a compact notation and laid out as boxes:
//   letters are italic variables, digits and signs upright, ' ' a thin space;
//   x_{..} and x^{..} scripts; \frac{num}{den}; \left( .. \right);
//   \sum_{..}^{..}; \cases{a & b \\ c & d}; \text{plain words};
//   \mathrm{upright}; \quad; \, and \  small spaces.
// Running text may hold formulas between dollar signs and is broken into
// lines at the blanks outside them.

#include <QFont>
#include <QPainter>
#include <QString>

#include <memory>

namespace formula {

// Fonts of the sheets: sans-serif text and serif mathematics.
QFont textFont(qreal pixelSize, bool bold = false, bool italic = false);
QFont mathFont(qreal pixelSize, bool italic);

// A laid-out piece: its width, its height above the baseline (ascent) and
// below it (descent); it draws itself from a point on its baseline in the
// painter's pen colour.
class Box {
public:
    virtual ~Box() = default;
    virtual void draw(QPainter& p, qreal x, qreal baseline) const = 0;
    qreal width = 0;
    qreal ascent = 0;
    qreal descent = 0;
};
using BoxPtr = std::unique_ptr<Box>;

// Lays out a formula at the given pixel size.
BoxPtr layout(const QString& source, qreal size);

// Draws a formula with its baseline at y; returns its width.
qreal draw(QPainter& p, const QString& source, qreal size, qreal x, qreal y);

// Draws a formula whose top is at y; returns the y of its bottom.
qreal drawTop(QPainter& p, const QString& source, qreal size, qreal x, qreal y, qreal* width = nullptr);

// Plain text with its baseline at y, aligned left, centred or right on x.
void text(QPainter& p, const QString& words, const QFont& font, qreal x, qreal y,
    Qt::Alignment align = Qt::AlignLeft);

// Running text with $formulas$ in `font`, the formulas at `mathSize`, broken
// into lines of at most `width` from x; lines after the first start
// `hanging` further right. The first line's top is at y. Draws when `p` is
// given, else only measures; returns the y of the last line's bottom.
qreal paragraph(QPainter* p, const QString& source, const QFont& font, qreal mathSize, qreal x, qreal y,
    qreal width, qreal hanging = 0);

} // namespace formula
