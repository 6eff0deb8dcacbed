#pragma once
// The four-page solid-web report, built as a document from the report
// window's captions and box texts as they stand, the record's case flags and
// the report lines of the translation table. No widget is touched here: the
// window hands over its texts by control name.

#include "report/frame.h"
#include "solidweb/rules.h"

#include <QString>

struct Module1;
class ReportDocument;

// Fills `doc` with the whole report. Returns an error message when the
// translation table cannot serve the printout (the program then stops),
// otherwise an empty string.
QString buildSolidWebReport(const ControlTexts& controls, const Module1& record, ReportDocument* doc);
