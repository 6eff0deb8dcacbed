#pragma once
// The three-page lattice-girder report, built as a document from the report
// window's captions and box texts as they stand, the record's case, span
// count and picture flags, and the texts the window gathered from the
// translation table. No widget is touched and no file read here: the window
// hands over its texts by control name.

#include "lattice/captions.h" // LatticeReportTexts
#include "report/frame.h" // ControlTexts

#include <QHash>
#include <QLocale>
#include <QString>

struct Module1;
class ReportDocument;

// The heights in twips of the report window's picture boxes by objectName,
// as its control table gives them: the text under a sketch is kept clear of
// it by these.
using PictureHeights = QHash<QString, int>;

// The whole report: page 1 the title, the introduction and the input data
// (one span line per span in fire, in metres); page 2 the overview, the push
// and pull results (forces in kN) with their sketches and the footer; page 3
// the method sheet. Numbers in boxes are read, and the converted spans and
// forces written, with `locale`'s decimal separator; a span or force box that
// holds no number prints its text as it stands, with the unit of the box (mm,
// N) rather than the converted one.
//
//     LatticeReportTexts texts;
//     if (const QString error = readLatticeReportTexts(record, &texts); !error.isEmpty())
//         return error;
//     *doc = buildLatticeReport(collectControlTexts(*this), texts, heights, record);
ReportDocument buildLatticeReport(const ControlTexts& controls, const LatticeReportTexts& texts,
    const PictureHeights& pictures, const Module1& record, const QLocale& locale = QLocale());
