// Writes the translation table `Langues` from its UTF-8 source.
//
// Source: one record per table line, "NNN<TAB>french<TAB>english", in line
// order from 1; '#' starts a comment line and empty lines are skipped. Each
// text is at most 60 characters and is padded with blanks to fill its field.
// Output: Windows-1252, CR LF after every line.

#include "core/cp1252.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

namespace {
int fail(const QString& message)
{
    std::fprintf(stderr, "make_langues: %s\n", qPrintable(message));
    return 1;
}
} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3)
        return fail(QStringLiteral("usage: make_langues SOURCE OUTPUT"));
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(in.fileName()));
    const QStringList sourceLines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));

    QByteArray out;
    int expected = 1;
    for (int i = 0; i < sourceLines.size(); ++i) {
        QString s = sourceLines.at(i);
        if (s.endsWith(QLatin1Char('\r')))
            s.chop(1);
        if (s.isEmpty() || s.startsWith(QLatin1Char('#')))
            continue;
        const QStringList parts = s.split(QLatin1Char('\t'));
        const QString where = QStringLiteral("%1:%2").arg(in.fileName()).arg(i + 1);
        if (parts.size() != 3)
            return fail(where + QStringLiteral(": expected NNN<TAB>french<TAB>english"));
        bool ok = false;
        const int number = parts.at(0).toInt(&ok);
        if (!ok || number != expected)
            return fail(where + QStringLiteral(": expected line number %1").arg(expected));
        QString line;
        for (int k = 1; k <= 2; ++k) {
            const QString text = parts.at(k);
            if (text.size() > 60)
                return fail(where
                    + QStringLiteral(": text %1 is %2 characters long (max 60)").arg(k).arg(text.size()));
            line += text.leftJustified(60, QLatin1Char(' '));
        }
        bool mapped = false;
        out += toCp1252(line, &mapped);
        if (!mapped)
            return fail(where + QStringLiteral(": a character has no Windows-1252 byte"));
        out += "\r\n";
        ++expected;
    }
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out) != out.size())
        return fail(QStringLiteral("cannot write %1").arg(file.fileName()));
    return 0;
}
