#pragma once
// Printed lines of a report document as short texts, for tests that compare
// a page with the lines it must hold: "size|text" for a line, "size|" for an
// empty line.

#include "report/model.h"

#include <QString>
#include <QStringList>

// The lines of page `number`.
inline QStringList page(const ReportDocument& doc, int number)
{
    QStringList out;
    for (const PrintedLine& l : doc.printedLines())
        if (l.page == number)
            out.append(QStringLiteral("%1|%2").arg(l.font.size).arg(l.text()));
    return out;
}

// A line of `size` points: `indent` spaces, then `rest`.
inline QString L(double size, int indent, const QString& rest)
{
    return QStringLiteral("%1|%2%3").arg(size).arg(spaces(indent), rest);
}

// `count` empty lines of `size` points.
inline QStringList E(double size, int count = 1)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out.append(QStringLiteral("%1|").arg(size));
    return out;
}
