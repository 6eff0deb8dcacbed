/*
 * ReportDocument records a report as a flat list of steps and prints nothing itself. Each writer
 * appends one step, or count steps for emptyLine. Each reader replays the whole list from the
 * start: pageCount counts breaks, printedLines follows the font and the page, and pictures follows
 * the page. Because the list is the only state, readers may be called while the report is still
 * being built, as keepClearOf does.
 */
#include "model.h"

bool ReportStep::operator==(const ReportStep& o) const
{
    // Compares every field whatever the kind.
    return kind == o.kind && text == o.text && pieces == o.pieces && size == o.size && bold == o.bold
        && x == o.x && y == o.y;
}

void ReportDocument::setFace(const QString& face)
{
    ReportStep s;
    s.kind = ReportStep::Face;
    s.text = face;
    list.append(s);
}

void ReportDocument::setSize(double points)
{
    ReportStep s;
    s.kind = ReportStep::Size;
    s.size = points;
    list.append(s);
}

void ReportDocument::setBold(bool bold)
{
    ReportStep s;
    s.kind = ReportStep::Bold;
    s.bold = bold;
    list.append(s);
}

void ReportDocument::line(const QStringList& pieces)
{
    ReportStep s;
    s.kind = ReportStep::Line;
    s.pieces = pieces;
    list.append(s);
}

void ReportDocument::emptyLine(int count)
{
    // A count of zero or less appends nothing.
    for (int i = 0; i < count; ++i) {
        ReportStep s;
        s.kind = ReportStep::EmptyLine;
        list.append(s);
    }
}

void ReportDocument::picture(const QString& file, int x, int y)
{
    ReportStep s;
    s.kind = ReportStep::Picture;
    s.text = file;
    s.x = x;
    s.y = y;
    list.append(s);
}

void ReportDocument::newPage()
{
    ReportStep s;
    s.kind = ReportStep::NewPage;
    list.append(s);
}

void ReportDocument::end()
{
    ReportStep s;
    s.kind = ReportStep::End;
    list.append(s);
}

int ReportDocument::pageCount() const
{
    // Starts at 1 because the first page has no break; a trailing break counts a page with no
    // lines.
    int pages = 1;
    for (const ReportStep& s : list)
        if (s.kind == ReportStep::NewPage)
            ++pages;
    return pages;
}

QList<PrintedLine> ReportDocument::printedLines() const
{
    QList<PrintedLine> out;
    // The replay starts from kStartFace and kStartSize, not bold, so lines before any setter
    // report that font.
    ReportFont font{QString::fromLatin1(kStartFace), kStartSize, false};
    int page = 1;
    for (const ReportStep& s : list) {
        switch (s.kind) {
        case ReportStep::Face:
            font.face = s.text;
            break;
        case ReportStep::Size:
            font.size = s.size;
            break;
        case ReportStep::Bold:
            font.bold = s.bold;
            break;
        case ReportStep::Line:
        case ReportStep::EmptyLine: {
            PrintedLine l;
            l.page = page;
            l.font = font;
            // Empty lines carry the font in effect, which is what leastDepth uses to measure them.
            l.empty = s.kind == ReportStep::EmptyLine;
            l.pieces = s.pieces;
            out.append(l);
            break;
        }
        case ReportStep::NewPage:
            ++page;
            break;
        case ReportStep::Picture:
        // Pictures and the end mark add no printed line, so they never count toward the print
        // position.
        case ReportStep::End:
            break;
        }
    }
    return out;
}

QList<PlacedPicture> ReportDocument::pictures() const
{
    QList<PlacedPicture> out;
    int page = 1;
    for (const ReportStep& s : list) {
        if (s.kind == ReportStep::NewPage)
            ++page;
        else if (s.kind == ReportStep::Picture)
            out.append({page, s.text, s.x, s.y});
    }
    return out;
}

QString spaces(int count)
{
    return QString(count, QLatin1Char(' '));
}
