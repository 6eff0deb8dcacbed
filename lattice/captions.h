#pragma once
// Which line of the translation table gives which control of the lattice
// windows its text, in the form every window applies (core/captions.h). The
// report window also takes texts that closed windows would show now; those
// are listed under its own control names with the owning window's table and
// control, so each line stands in its owner's table alone.

#include "core/captions.h"
#include "core/program_state.h"

#include <QHash>
#include <QString>

// Input window `Form11`: lines 127 to 142. Line 130 is read with the others
// and shows nowhere. The K captions (`Label2(0)`, `Label3(1)`) are also kept
// in the record as strCaptionK1 and strCaptionK2.
extern const CaptionList kForm11CaptionList;
extern const CaptionTable kForm11Captions;

// Results window `Form12`: lines 143 to 153, in line order.
extern const CaptionList kForm12CaptionList;
extern const CaptionTable kForm12Captions;

// Report window `Form13`, its own lines 152 to 157.
extern const CaptionList kForm13CaptionList;
extern const CaptionTable kForm13Captions;
// What the report window takes from closed windows when it opens, by its own
// control names: its title from the results window's "Report" button, its
// section captions from the results window, its structure type from the
// structure-type window's lattice box, the span-count and wall captions from
// the input window.
extern const TakenCaptionList kForm13TakenCaptions;
// The position caption (`Label7(0)`) taken from the input window's option
// for the compartment position: middle when intFireMiddle is 1, else end
// when intFireEnd is 1, else none (the design caption stays).
extern const TakenCaption kForm13MiddleCaption;
extern const TakenCaption kForm13EndCaption;
const TakenCaption* latticePositionCaption(const Module1& m);

// Every text the report window sets when it opens from the table and the
// record, by its control names: its own captions, the taken ones, the
// position caption and the K captions kept by the input window. Reads the
// program's table once and creates no window. Returns an error message when
// the table cannot serve them, else an empty string.
QString latticeReportWindowTexts(double column, const Module1& m, QHash<QString, QString>* out);

// The texts the printout takes from the table, gathered by the report window
// before it asks for the document (lattice/report.h).
struct LatticeReportTexts {
    IntroductionTexts intro;
    QString title; // the title of the solid-web report window (`Form4` `Label2`)
    QString captionK1, captionK2; // the input window's K captions, as it would show them now
};

// Reads them in the record's column without creating a window. Returns an
// error message when the table cannot serve the printout (the program then
// stops), otherwise an empty string.
QString readLatticeReportTexts(const Module1& record, LatticeReportTexts* out);
