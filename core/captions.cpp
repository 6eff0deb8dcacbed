#include "captions.h"

#include <algorithm>

QString captionText(const Langues& table, const Caption& caption, double column)
{
    return table.joined(caption.line, caption.count, column);
}

int lastLineOf(CaptionList captions)
{
    int last = 0;
    for (const Caption& c : captions)
        last = std::max(last, c.line + c.count - 1);
    return last;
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
    {"Label22", 179, 3},
};

const CaptionList kForm10Captions = {
    {"Command1", 120},
    {"Command2", 121},
    {"Check3", 122},
    {"Check1", 123},
    {"Check2", 124, 2},
    {"Label2", 126},
};
