#include "measure.h"

#include "report/printer.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPdfWriter>

namespace {

QString withoutTrailingBlanks(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

bool isFooterRule(const QString& text)
{
    return !text.isEmpty() && text.count(QLatin1Char('-')) == text.size();
}

} // namespace

QList<OverlongLine> linesPastWidth(const ReportDocument& doc)
{
    // The same device the report is written on when there is no printer, so
    // the metrics are those of the printed glyphs at the printed resolution.
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QPdfWriter page(&sink);
    setReportPdfPage(page);
    const double twipsPerDot = 1440.0 / page.logicalDpiX();
    const double printable = page.width() * twipsPerDot;

    QList<OverlongLine> out;
    for (const PrintedLine& line : doc.printedLines()) {
        if (line.empty)
            continue;
        const QString text = withoutTrailingBlanks(line.text());
        if (text.isEmpty() || isFooterRule(text))
            continue;
        const QFontMetricsF metrics(printFont(line.font), &page);
        const double width = metrics.horizontalAdvance(text) * twipsPerDot;
        if (width > printable)
            out.append({line, width, printable});
    }
    return out;
}
