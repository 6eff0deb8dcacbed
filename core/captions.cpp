#include "captions.h"

#include <algorithm>

QString captionText(const Langues& table, const Caption& caption, double column, int shift)
{
    return table.joined(caption.line + shift, caption.count, column);
}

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

QHash<QString, QString> closedWindowTexts(const CaptionTable& captions, double column, QString* error)
{
    QHash<QString, QString> texts;
    const LanguesRead read = readLanguesFor(captions);
    if (!read.ok()) {
        if (error)
            *error = read.error;
        return texts;
    }
    const int shift = lineShift(read.table, captions);
    for (const Caption& c : captions.captions)
        texts.insert(QString::fromLatin1(c.control), captionText(read.table, c, column, shift));
    return texts;
}

QHash<QString, QString> closedWindowTexts(
    CaptionList captions, double column, QString* error, const QString& windowName)
{
    QHash<QString, QString> texts;
    const LanguesRead read = readLanguesFor(lastLineOf(captions), windowName);
    if (!read.ok()) {
        if (error)
            *error = read.error;
        return texts;
    }
    for (const Caption& c : captions)
        texts.insert(QString::fromLatin1(c.control), captionText(read.table, c, column));
    return texts;
}

// The list reads top to bottom as the window shows it; Label18 (line 178) is
// the indented item that stands under list item 4.
const CaptionList kForm9Captions = {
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
const CaptionTable kForm9CaptionTable = {"Form9", "the introduction window", kForm9Captions};

const CaptionList kForm10Captions = {
    {"Command1", 120},
    {"Command2", 121},
    {"Check3", 122},
    {"Check1", 123},
    {"Check2", 124, 2},
    {"Label2", 126},
};
const CaptionTable kForm10CaptionTable = {"Form10", "the structure-type window", kForm10Captions};
