// Writes a section table (hegeom.dat, ipegeom.dat, american.dat) from its
// CSV source in assets/sections.
//
// Source: a header line, then "name,h_mm,b_mm,tw_mm,tf_mm,r_mm,Iy_cm4,..."
// per section. Output, Windows-1252 with CR LF:
//   line 1   three comma-separated header items (title, series, units)
//   records  name in columns 1-15; h, b, tw, tf, r right-aligned in the
//            10-column fields at 30, 40, 50, 60, 70; Iy at 165-174;
//            columns 16-29 and 80-164 blank
//   last     "END"
// Numbers are written with a decimal point and must fit their 10 columns.

#include "core/cp1252.h"

#include <QFile>
#include <QStringList>

#include <cstdio>

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "make_sections: %s\n", qPrintable(message));
    return 1;
}

// The shortest fixed-point text of `value` with at least one decimal that
// reads back exactly ("80.0", "30.988"); it must fit 10 columns.
bool numberText(const QString& source, QString& out)
{
    bool ok = false;
    const double v = source.trimmed().toDouble(&ok);
    if (!ok)
        return false;
    for (int decimals = 1; decimals <= 6; ++decimals) {
        const QString t = QString::number(v, 'f', decimals);
        if (t.toDouble() == v) {
            out = t;
            return t.size() <= 10;
        }
    }
    return false;
}

void putField(QString& line, int column, const QString& text)
{
    const int start = column - 1;
    if (line.size() < start + 10)
        line = line.leftJustified(start + 10, QLatin1Char(' '));
    line.replace(start, 10, text.rightJustified(10, QLatin1Char(' ')));
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4)
        return fail(QStringLiteral("usage: make_sections SERIES SOURCE.csv OUTPUT.dat"));
    const QString series = QString::fromLocal8Bit(argv[1]);
    QFile in(QString::fromLocal8Bit(argv[2]));
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(in.fileName()));
    const QStringList rows = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));

    QByteArray out;
    out += "QVR section table," + series.toLatin1() + ",h b tw tf r in mm - I in cm4\r\n";
    int records = 0;
    for (int i = 1; i < rows.size(); ++i) { // row 0 holds the column names
        QString row = rows.at(i);
        if (row.endsWith(QLatin1Char('\r')))
            row.chop(1);
        if (row.trimmed().isEmpty())
            continue;
        const QString where = QStringLiteral("%1:%2").arg(in.fileName()).arg(i + 1);
        const QStringList cells = row.split(QLatin1Char(','));
        if (cells.size() < 7)
            return fail(where + QStringLiteral(": expected name,h,b,tw,tf,r,Iy"));
        const QString name = cells.at(0);
        if (name.isEmpty() || name.size() > 15 || name.at(0) == QLatin1Char(' ')
            || name.at(0) == QLatin1Char('"') || name.startsWith(QLatin1String("END")))
            return fail(where + QStringLiteral(": unusable section name \"%1\"").arg(name));

        QString line = name.leftJustified(15, QLatin1Char(' '));
        const int columns[6] = {30, 40, 50, 60, 70, 165};
        for (int k = 0; k < 6; ++k) {
            QString text;
            if (!numberText(cells.at(k + 1), text))
                return fail(
                    where + QStringLiteral(": value \"%1\" does not fit 10 columns").arg(cells.at(k + 1)));
            putField(line, columns[k], text);
        }
        bool mapped = false;
        out += toCp1252(line, &mapped);
        if (!mapped)
            return fail(where + QStringLiteral(": a character has no Windows-1252 byte"));
        out += "\r\n";
        ++records;
    }
    if (records == 0 || records > 1000)
        return fail(QStringLiteral("%1 sections: a table holds 1 to 1000").arg(records));
    out += "END\r\n";

    QFile file(QString::fromLocal8Bit(argv[3]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out) != out.size())
        return fail(QStringLiteral("cannot write %1").arg(file.fileName()));
    return 0;
}
