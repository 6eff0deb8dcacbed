#pragma once
// The three-page lattice-girder report, built as a document from the report
// window's captions and box texts as they stand, the record's case, span
// count and picture flags, and texts that closed windows would show now. No
// widget is touched here: the window hands over its texts by control name.

#include "report/frame.h" // ControlTexts

#include <QLocale>
#include <QString>

struct Module1;
class ReportDocument;

// Fills `doc` with the whole report: page 1 the title, the introduction and
// the input data (one span line per span in fire, in metres); page 2 the
// overview, the push and pull results (forces in kN) with their sketches and
// the footer; page 3 the method sheet. Numbers in boxes are read, and the
// converted spans and forces written, with `locale`'s decimal separator; a
// span or force box that holds no number prints its text as it stands, with
// the unit of the box (mm, N) rather than the converted one.
// Returns an error message when the translation table cannot serve the
// printout (the program then stops), otherwise an empty string.
QString buildLatticeReport(const ControlTexts& controls, const Module1& record, ReportDocument* doc,
    const QLocale& locale = QLocale());
