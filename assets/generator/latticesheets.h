#pragma once
// The method sheet of the lattice-girder path, French and English.

#include <QImage>
#include <QPicture>

namespace lattice {

enum class Language { French, English };

// The sheet as a picture of w x h pixels, drawn `scale` times larger (a
// scale of 3 gives a 3w x 3h copy for sharp printing). The sheets shown in
// a window leave their lower left part free for the window's logo picture;
// with `logo` the sheet draws that picture there itself (printed sheets).
QImage methodSheet(Language language, int w, int h, qreal scale = 1.0, bool logo = false);
// The printed sheet (logo in its corner) as painter commands, w x h pixels,
// its text laid out for paper.
QPicture methodSheetDrawing(Language language, int w, int h);

} // namespace lattice
