#pragma once
// Drawing helpers shared by the pictures of the program: a white canvas,
// the engineering-drawing pens and fonts, frame members, section details,
// dimension lines, arrows and flames.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>

namespace drawkit {

// Colours of the drawings.
inline const QColor kInk(24, 24, 28); // members, lines, text
inline const QColor kDim(70, 70, 78); // dimension lines
inline const QColor kGround(110, 110, 110); // ground hatching
inline const QColor kWall(168, 168, 172); // fire wall fill
inline const QColor kWallEdge(96, 96, 100); // fire wall outline
inline const QColor kFlameOuter(214, 56, 24); // flames, outside
inline const QColor kFlameMiddle(244, 136, 28); // flames, middle
inline const QColor kFlameInner(255, 214, 64); // flames, core
inline const QColor kSteelBlue(32, 74, 135); // accent of the marks and banners
inline const QColor kDeformed(196, 40, 30); // deformed shapes and push arrows

// A white picture of w x h pixels.
QImage canvas(int w, int h);

// A painter on `image` with antialiasing for lines and text.
void begin(QPainter& p, QImage& image);

// A white picture of w x h pixels on which `draw(QPainter&)` draws with a
// painter begun as by begin().
template <typename Draw> QImage picture(int w, int h, Draw draw)
{
    QImage image = canvas(w, h);
    QPainter p;
    begin(p, image);
    draw(p);
    p.end();
    return image;
}

// The fonts below and those of formula.h place their glyphs for the screen:
// by hinted advances, snapped to whole pixels. Paper shows the glyphs at the
// font's own advances, which differ from those by up to a few tenths of a
// pixel each, so a drawing recorded for the printer lays its text out by
// them instead (else a long word can eat the blank after it). While a
// PaperText lives, the fonts are made for paper.
class PaperText {
public:
    PaperText();
    ~PaperText();
    PaperText(const PaperText&) = delete;
    PaperText& operator=(const PaperText&) = delete;

private:
    QFont::HintingPreference m_before;
};
// The hinting of the fonts made now: full for pixels, none for paper.
QFont::HintingPreference textHinting();

// Sans-serif font of the given pixel size.
QFont sans(qreal pixelSize, bool bold = false, bool italic = false);
QFont serif(qreal pixelSize, bool bold = false, bool italic = false);

QPen pen(const QColor& colour, qreal width, Qt::PenStyle style = Qt::SolidLine);

// Text centred on `at`.
void centredText(QPainter& p, QPointF at, const QString& text);
// Text placed with `flags` (Qt::Align*) against the point `at`.
void anchoredText(QPainter& p, QPointF at, const QString& text, int flags);

// A mark such as "L_1", "δ_{max,1}" or "F_2": Latin letters italic, the
// rest upright, "_x" or "_{..}" a smaller subscript; sans-serif of the
// given pixel size. `at` is the start of the baseline, or, with Qt::AlignTop,
// Qt::AlignVCenter or Qt::AlignBottom, the top of the capitals, their middle
// or the bottom of the subscripts; horizontally Qt::AlignLeft (default),
// Qt::AlignHCenter or Qt::AlignRight. Returns the width.
qreal label(QPainter& p, QPointF at, const QString& text, qreal size, int flags = Qt::AlignLeft);
qreal labelWidth(const QString& text, qreal size);

// Line from `from` to `to` with a filled head at `to`.
void arrow(QPainter& p, QPointF from, QPointF to, qreal head = 7.0);
void doubleArrow(QPainter& p, QPointF a, QPointF b, qreal head = 6.0);

// Horizontal dimension between x1 and x2 at height y, with extension
// lines from `fromY` and the label above (or below when `below`).
void dimensionH(
    QPainter& p, qreal x1, qreal x2, qreal y, qreal fromY, const QString& label, bool below = false);
// Vertical dimension between y1 and y2 at abscissa x, extension lines from
// `fromX`, label left of the line (right when `right`).
void dimensionV(
    QPainter& p, qreal y1, qreal y2, qreal x, qreal fromX, const QString& label, bool right = false);
// The same with separate starts of the two extension lines (y1 from fromX1,
// y2 from fromX2).
void dimensionV2(QPainter& p, qreal y1, qreal y2, qreal x, qreal fromX1, qreal fromX2, const QString& label,
    bool right = false);

// Ground line from x1 to x2 at y with short hatching below.
void ground(QPainter& p, qreal x1, qreal x2, qreal y, qreal hatch = 5.0);
// Fixed column base: a short thick plate with hatching under it.
void fixedBase(QPainter& p, QPointF at, qreal half = 6.0);

// Cross-section details, centred on `c`, `size` high.
// H: wide flanges, looks like the letter H (column sections).
void sectionH(QPainter& p, QPointF c, qreal size);
// I: narrow flanges, deeper than wide (beam sections).
void sectionI(QPainter& p, QPointF c, qreal size);
// A thin leader from a detail to the member it describes, with a dot.
void leader(QPainter& p, QPointF detail, QPointF member);
// A section detail centred on `c`, `size` high (H for a column, I for a
// beam), with a leader from its side that faces `member`.
void detail(QPainter& p, QPointF c, qreal size, QPointF member, bool column);

// Fire wall seen edge-on along a column line: a grey band `width` wide from
// the ground up to `topY`.
void fireWall(QPainter& p, qreal x, qreal groundY, qreal topY, qreal width);

// Duo-pitch portal frame of `spans` spans of width `span` (pixels), eaves at
// height `height` above `base` (left column foot), ridge rise `rise`.
// Returns the column feet (x positions).
QVector<qreal> duoPitchFrame(
    QPainter& p, QPointF base, qreal span, qreal height, qreal rise, int spans, qreal memberWidth);

// The same frame standing on fixed bases (plates `baseHalf` wide each side).
QVector<qreal> portal(QPainter& p, QPointF base, qreal span, qreal height, qreal rise, int spans,
    qreal memberWidth, qreal baseHalf = 6.0);

// Lattice girder with parallel chords between x1 and x2, top chord at `top`,
// `depth` deep, `panels` panels of Warren diagonals with verticals.
void latticeGirder(QPainter& p, qreal x1, qreal x2, qreal top, qreal depth, int panels, qreal chordWidth);

// Lattice girders on columns at `columns` (left to right), each column from
// the ground at `groundY` up to the top chords at `top`, on a fixed base.
void latticeFrames(QPainter& p, const QVector<qreal>& columns, qreal groundY, qreal top, qreal depth,
    int panelsPerSpan, qreal memberWidth, qreal baseHalf = 6.0);

// A lattice girder hanging as a chain from a to b, its top chord sagging
// `sag` below the straight line at mid-span, `depth` deep, in `panels` panels.
void hangingGirder(QPainter& p, QPointF a, QPointF b, qreal sag, qreal depth, int panels, qreal chordWidth);

// A fire of a few flame tongues on the line y = base.y() between
// base.x() - width / 2 and base.x() + width / 2; deterministic for a seed.
void flames(QPainter& p, QPointF base, qreal width, qreal height, unsigned seed);

// Converts a drawing to an 8-bit palette image of the drawing colours and
// their blends with white and black, for compact files.
QImage toPalette(const QImage& image);

} // namespace drawkit
