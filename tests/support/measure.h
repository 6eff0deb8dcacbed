#pragma once
// Which printed lines of a report run past the right edge of the printable
// area, measured with the fonts the printer uses on the page it writes.

#include "report/model.h"

#include <QList>

struct OverlongLine {
    PrintedLine line;
    double width = 0; // twips from the left edge to the end of the last visible character
    double printable = 0; // twips: the width of the printable area
};

// The text lines of `doc` that end past the printable width of the report
// page written as PDF (setReportPdfPage()). Trailing blanks print nothing and do not count;
// the footer's rule of dashes, which the printer ends at the printable area's
// edge, is not reported.
QList<OverlongLine> linesPastWidth(const ReportDocument& doc);
