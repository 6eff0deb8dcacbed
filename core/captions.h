#pragma once
// Which line of the translation table gives which control its text. A window
// applies its list when it opens; a closed window's texts are read from the
// same list without creating the window.

#include "core/translations.h"

#include <QHash>
#include <QString>
#include <initializer_list>

// One caption: the control's objectName and the first of `count` lines whose
// translated texts are joined to make its text.
struct Caption {
    const char* control;
    int line;
    int count = 1;
};

using CaptionList = std::initializer_list<Caption>;

// The translated (joined) text of one caption.
QString captionText(const Langues& table, const Caption& caption, double column);

// The highest line a caption list reads.
int lastLineOf(CaptionList captions);

// The texts a closed window would show now, keyed by control name. Reads the
// program's table; `error` is set (and the map empty) when the table cannot
// serve the list.
QHash<QString, QString> closedWindowTexts(
    CaptionList captions, double column, QString* error, const QString& windowName);

// Introduction window `Form9`.
extern const CaptionList kForm9Captions;
// Structure-type window `Form10`.
extern const CaptionList kForm10Captions;
