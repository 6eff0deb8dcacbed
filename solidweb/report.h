#pragma once
// The four-page solid-web report, built as a document from the report
// window's captions and box texts as they stand, the record's case flags and
// the texts the window gathered from the translation table. No widget is
// touched and no file read here: the window hands over its texts by control
// name.

#include "report/frame.h"
#include "solidweb/captions.h"

struct Module1;
class ReportDocument;

// The whole report.
//
//     SolidWebReportTexts texts;
//     if (const QString error = readSolidWebReportTexts(record, &texts); !error.isEmpty())
//         return error;
//     *doc = buildSolidWebReport(collectControlTexts(*this), texts, record);
ReportDocument buildSolidWebReport(
    const ControlTexts& controls, const SolidWebReportTexts& texts, const Module1& record);
