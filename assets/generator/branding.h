#pragma once
// The program's marks shared with other drawings.

#include <QPainter>

// The logo picture of the lattice method sheets (partner strip above the
// emblem), drawn 607 x 272 from (0, 0).
void paintSheetLogo(QPainter& p);
