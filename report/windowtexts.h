#pragma once
// What a report window hands to its printout: the captions of its labels and
// the texts of its boxes, by objectName, as they stand now.

#include "report/frame.h"

class QWidget;

// Every label (its caption) and every single-line box (its text) of `window`,
// shown or hidden, by objectName. Printing reads only these texts, so a box
// edited by the user prints as edited; a line end pasted into a box prints as
// the blank the box shows.
//
//     const ControlTexts texts = collectControlTexts(*this);
ControlTexts collectControlTexts(const QWidget& window);
