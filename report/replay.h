#pragma once
// Drawing recorded pictures and text lines onto a page painter.

#include <QPointF>
#include <QRectF>
#include <QString>

class QFontMetricsF;
class QPainter;
class QPicture;

// Draws a text line's words where the whole line would put them, and no
// blank. A blank's glyph can stand for the tab as well in a font, and a PDF
// reader would then copy the blanks as tabs; without blank glyphs it reads
// the gaps as the blanks they are. `metrics` are those of the painter's font.
void drawWords(QPainter& painter, const QFontMetricsF& metrics, QPointF baselineStart, const QString& text);

// Plays a recorded picture (a drawing kept as painter commands) into `place`
// on `painter`, scaled from the picture's bounding rectangle: lines, shapes
// and text stay as such on the page, sharp at any printer resolution, and its
// text is drawn as drawWords draws it.
void drawRecordedPicture(QPainter& painter, const QPicture& picture, const QRectF& place);
