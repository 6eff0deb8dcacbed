#pragma once
// The four-page solid-web report, built as a document from the report
// window's captions and box texts as they stand, the record's case flags and
// the report lines of the translation table. No widget is touched here: the
// window hands over its texts by control name.

#include "solidweb/rules.h"

#include <QHash>
#include <QString>

struct Module1;
class ReportDocument;

// Texts of the report window's labels and boxes, by objectName ("Text5",
// "Label39(1)"); a label by its caption, a box by its text, shown or hidden.
using ControlTexts = QHash<QString, QString>;

// Fills `doc` with the whole report. Returns an error message when the
// translation table cannot serve the printout (the program then stops),
// otherwise an empty string.
QString buildSolidWebReport(const ControlTexts& controls, const Module1& record,
                            ReportDocument* doc);
