#pragma once
// Sketches of the lattice-girder path, drawn into a painter from (0, 0) at
// any size: the pictures of the windows and the figures of the method sheets.

#include <QPainter>
#include <QString>

namespace lattice {

// Input sketch: the heated spans marked L1, L2, ..., Ln and the stiffness
// arrows K1 and K2, of a middle (`middle`) or an end compartment; `span`
// is the letter of the spans. A font size of 0 follows the height.
void paintInput(
    QPainter& p, qreal w, qreal h, bool middle, qreal font = 0, const QString& span = QStringLiteral("L"));

// Push sketch: two spans in fire, the columns at the compartment ends
// leaning out, δ1 and δ2.
void paintPush(QPainter& p, qreal w, qreal h, bool middle, qreal font = 0);

enum class PullCase {
    MiddleSingle, // one span in fire between cold parts: F, δmax at both ends
    MiddleMulti, // three spans in fire between cold parts: F1, δ1,max and F2, δ2,max
    EndSingle, // one span in fire at the gable: F, δmax at the inner end
    EndMulti, // three spans in fire from the gable: F, δmax at the inner end
};

// Pull sketch: the frames in fire above, the heated girders hanging as
// chains below, arrows into the compartment. With `oneRow` only the hanging
// row is drawn.
void paintPull(QPainter& p, qreal w, qreal h, PullCase c, qreal font = 0, bool oneRow = false);

} // namespace lattice
