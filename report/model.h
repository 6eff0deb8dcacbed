#pragma once
// A printed report as data: the steps a printer is given (font face, size and
// bold, lines of text pieces, empty lines, pictures placed in twips, new page,
// end). Reports fill one of these; the printer layer renders it on a page
// device, and tests read it back line by line without any printer.

#include <QList>
#include <QString>
#include <QStringList>

struct ReportStep {
    enum Kind { Face, Size, Bold, Line, EmptyLine, Picture, NewPage, End };
    Kind kind = End;
    QString text; // Face: family; Picture: picture file below the pictures folder
    QStringList pieces; // Line: printed one after the other, nothing between them
    double size = 0; // Size: points
    bool bold = false; // Bold
    int x = 0, y = 0; // Picture: top-left corner in twips from the printable area's corner

    bool operator==(const ReportStep& other) const;
    bool operator!=(const ReportStep& other) const { return !(*this == other); }
};

// The font state a line is printed in.
struct ReportFont {
    QString face;
    double size = 0;
    bool bold = false;
};

// One printed line (text or empty) with the font state in effect, for tests
// and for reading a document back.
struct PrintedLine {
    int page = 1;
    ReportFont font;
    bool empty = false;
    QStringList pieces;
    QString text() const { return pieces.join(QString()); }
};

// One picture of the document and the page it lands on.
struct PlacedPicture {
    int page = 1;
    QString file;
    int x = 0, y = 0;
};

class ReportDocument {
public:
    // The printer's face and size before a report sets its own.
    static constexpr const char* kStartFace = "Arial";
    static constexpr double kStartSize = 10;

    void setFace(const QString& face);
    void setSize(double points);
    void setBold(bool bold);
    void line(const QStringList& pieces);
    void emptyLine(int count = 1);
    // Drawn at natural size with its top-left corner at x, y (twips); the
    // print position does not move.
    void picture(const QString& file, int x, int y);
    void newPage();
    void end();

    // The report's title (the title block's), which names the print job.
    void setTitle(const QString& title) { documentTitle = title; }
    QString title() const { return documentTitle; }

    const QList<ReportStep>& steps() const { return list; }
    bool ended() const { return !list.isEmpty() && list.last().kind == ReportStep::End; }
    int pageCount() const;

    QList<PrintedLine> printedLines() const;
    QList<PlacedPicture> pictures() const;

    bool operator==(const ReportDocument& other) const
    {
        return list == other.list && documentTitle == other.documentTitle;
    }
    bool operator!=(const ReportDocument& other) const { return !(*this == other); }

private:
    QList<ReportStep> list;
    QString documentTitle;
};

// `count` blanks: the only indentation a report line has.
QString spaces(int count);
