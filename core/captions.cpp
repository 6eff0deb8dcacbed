/*
 * Turns caption tables, which give each control a line and a count of lines in the Langues
 * translation table, into control-to-text hashes in one language column. A table is read through
 * readLanguesFor up to the last line any caption needs. Tables marked fromHeader count their lines
 * from the table's header line, so every line moves by that header line minus one, and the length
 * is checked only after reading. Captions may also be taken over from another window's table by
 * control name, and readIntroductionTexts gathers two hashes and the record's scope notes for the
 * report.
 */
#include "captions.h"

#include "core/program_state.h"

#include <QtGlobal>

#include <algorithm>
#include <vector>

QString captionText(const Langues& table, const Caption& caption, double column, int shift)
{
    return table.joined(caption.line + shift, caption.count, column);
}

// Highest line any caption reaches: a caption at 87 with count 2 ends at 88; an empty list gives
// 0.
int lastLineOf(CaptionList captions)
{
    int last = 0;
    for (const Caption& c : captions)
        last = std::max(last, c.line + c.count - 1);
    return last;
}

int lastLineOf(const CaptionTable& captions)
{
    return lastLineOf(captions.captions);
}

int lineShift(const Langues& table, const CaptionTable& captions)
{
    return captions.fromHeader ? std::max(0, table.headerLine() - 1) : 0;
}

LanguesRead readLanguesFor(const CaptionTable& captions)
{
    const QString what = QString::fromUtf8(captions.what);
    LanguesRead read
        = readLanguesFor(captions.fromHeader ? 1 : lastLineOf(captions), what, captions.fromHeader);
    if (read.ok() && captions.fromHeader)
        read.error = read.table.requireLines(lastLineOf(captions) + lineShift(read.table, captions), what);
    return read;
}

namespace {

// The texts of `captions` in the table read, by control name, their lines
// moved by `shift`; none, with `error` set, when the table could not be read.
template <class Captions>
QHash<QString, QString> textsOf(
    const LanguesRead& read, const Captions& captions, double column, int shift, QString* error)
{
    QHash<QString, QString> texts;
    // A failed read gives an empty hash; `error` is written only when given.
    if (!read.ok()) {
        if (error)
            *error = read.error;
        return texts;
    }
    // A control named twice keeps the text of its later caption.
    for (const Caption& c : captions)
        texts.insert(QString::fromLatin1(c.control), captionText(read.table, c, column, shift));
    return texts;
}

} // namespace

QHash<QString, QString> closedWindowTexts(const CaptionTable& captions, double column, QString* error)
{
    const LanguesRead read = readLanguesFor(captions);
    // The shift is taken only from a table that was read; on a failed read textsOf returns nothing
    // anyway.
    return textsOf(read, captions.captions, column, read.ok() ? lineShift(read.table, captions) : 0, error);
}

QHash<QString, QString> closedWindowTexts(
    CaptionList captions, double column, QString* error, const QString& windowName)
{
    return textsOf(readLanguesFor(lastLineOf(captions), windowName), captions, column, 0, error);
}

// A control missing from the table ends the program through qFatal, so each control a TakenCaption
// names must be in its owner's table.
const Caption& captionOf(const CaptionTable& captions, const char* control)
{
    for (const Caption& c : captions.captions)
        if (qstrcmp(c.control, control) == 0)
            return c;
    qFatal("The caption table of %s has no control %s", captions.window, control);
}

// Borrows the owner's line and count unshifted under the new control name; taken lists are read
// with a shift of 0.
Caption takenCaption(const TakenCaption& taken)
{
    const Caption& own = captionOf(taken.owner, taken.ownerControl);
    return {taken.control, own.line, own.count};
}

int lastLineOf(TakenCaptionList taken)
{
    int last = 0;
    for (const TakenCaption& t : taken) {
        const Caption c = takenCaption(t);
        last = std::max(last, c.line + c.count - 1);
    }
    return last;
}

QHash<QString, QString> closedWindowTexts(
    TakenCaptionList taken, double column, QString* error, const QString& forWhat)
{
    std::vector<Caption> captions;
    for (const TakenCaption& t : taken)
        captions.push_back(takenCaption(t));
    return textsOf(readLanguesFor(lastLineOf(taken), forWhat), captions, column, 0, error);
}

QString IntroductionTexts::intro(const char* control) const
{
    return introduction.value(QString::fromLatin1(control));
}

QString IntroductionTexts::structureType(const QString& control) const
{
    return structureTypes.value(control);
}

// Stops at the first error, leaving `out` partly filled; the scope notes are copied only when both
// hashes were read.
QString readIntroductionTexts(double column, const Module1& record, IntroductionTexts* out)
{
    QString error;
    out->introduction = closedWindowTexts(
        kForm9CaptionList, column, &error, QStringLiteral("the introduction texts of the report"));
    if (!error.isEmpty())
        return error;
    out->structureTypes = closedWindowTexts(
        kForm10CaptionList, column, &error, QStringLiteral("the structure-type texts of the report"));
    if (!error.isEmpty())
        return error;
    out->scopeNote1 = record.strScopeNote1;
    out->scopeNote2 = record.strScopeNote2;
    out->scopeNote3 = record.strScopeNote3;
    return {};
}

// The list reads top to bottom as the window shows it; Label18 (line 178) is
// the indented item that stands under list item 4.
const CaptionList kForm9CaptionList = {
    {"Label1", 84},
    {"Label3", 85},
    {"Label4", 86},
    {"Label5", 87, 2},
    {"Label2", 89, 2},
    {"Label9", 91, 2},
    {"Label6", 93, 2},
    {"Label10", 95, 2},
    {"Label7", 97, 2},
    {"Label11", 99},
    {"Label8", 100, 2},
    {"Label12", 102},
    {"Command1", 119},
    {"Command2", 120},
    {"Command3", 121},
    {"Label13", 169, 2},
    {"Label14", 171},
    {"Label15", 172},
    {"Label16", 173},
    {"Label17", 174},
    {"Label19", 175},
    {"Label20", 176},
    {"Label21", 177},
    {"Label18", 178},
    {"Label22", kScopeNote1Line, 3},
};
const CaptionTable kForm9Captions = {"Form9", "the introduction window", kForm9CaptionList};

const CaptionList kForm10CaptionList = {
    {"Command1", 120},
    {"Command2", 121},
    {"Check3", 122},
    {"Check1", 123},
    {"Check2", 124, 2},
    {"Label2", 126},
};
const CaptionTable kForm10Captions = {"Form10", "the structure-type window", kForm10CaptionList};
