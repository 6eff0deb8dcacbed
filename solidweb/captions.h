#pragma once
// Caption tables of the solid-web windows, the lines they read outside
// their tables (messages that only one case shows), and the texts the
// printout takes from the table. Widget-free: other paths read a closed
// window's texts from these tables.

#include "core/captions.h"

#include <QHash>
#include <QString>

struct Module1;

// Input window `Form2`: its lines count from the header line (line 1 in a
// normal table), as the window reads them; line 26 carries nothing it shows.
extern const CaptionList kForm2CaptionList;
extern const CaptionTable kForm2Captions;

// Results window `Form3`.
extern const CaptionList kForm3CaptionList;
extern const CaptionTable kForm3Captions;
constexpr int kForm3ParallelMessageLine = 50; // and 51
constexpr int kForm3GuideButtonLine = 52;
constexpr int kForm3SteepRoofLine = 53;
constexpr int kForm3LayoutMessageLine = 158; // and 159

// Report window `Form4`. The parallel-wall message is read from lines 50 and
// 51, the same lines as the results window's copy of it, so one table serves
// both windows (line 52 is the results window's design-guide button).
// Its title (`Label2`) is also the lattice printout's.
extern const CaptionList kForm4CaptionList;
extern const CaptionTable kForm4Captions;
constexpr int kForm4WallParallelLine = 60;
constexpr int kForm4WallPerpendicularLine = 61;
constexpr int kForm4FireMiddleLine = 62;
constexpr int kForm4FireEndLine = 63;

// Lines the printout reads beyond the report window's texts, by what they
// print: section headings and the names of the figures. Those of the results
// (4.1] and 4.2]) are read only when there are results to print.
extern const CaptionList kForm4PrintCaptionList;
extern const CaptionList kForm4PrintResultsCaptionList;

// The texts the printout takes from the table, gathered by the report window
// before it asks for the document (solidweb/report.h).
struct SolidWebReportTexts {
    IntroductionTexts intro;
    QHash<QString, QString> lines; // by the names of the two lists above

    QString line(const char* name) const { return lines.value(QString::fromLatin1(name)); }
};

// Reads them in the record's column for its case, without creating a window.
// Returns an error message when the table cannot serve the printout (the
// program then stops), otherwise an empty string.
QString readSolidWebReportTexts(const Module1& record, SolidWebReportTexts* out);
