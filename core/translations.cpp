#include "translations.h"

#include "core/cp1252.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/program_state.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr int kFieldWidth = 60;
constexpr int kNameWidth = 10;

QStringList splitLines(const QString& all)
{
    QStringList out;
    QString current;
    bool pending = false; // a line has started (or the previous ended) and is unfinished
    const qsizetype n = all.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = all.at(i);
        if (c == QLatin1Char('\r')) {
            out.append(current);
            current.clear();
            pending = false;
            if (i + 1 < n && all.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            current.append(c);
            pending = true;
        }
    }
    if (pending)
        out.append(current);
    return out;
}

// The table's faults are told in the language the user chose, if any yet.
QString say(MessageId id, const QStringList& args)
{
    return message(id, module1().dblLanguageColumn, args);
}

} // namespace

QString Langues::line(int n) const
{
    if (n < 1 || n > lines.size())
        return {};
    return lines.at(n - 1);
}

int Langues::headerLine() const
{
    for (int i = 0; i < lines.size(); ++i)
        if (lines.at(i).contains(QLatin1String("FRANCAIS")))
            return i + 1;
    return 0;
}

QStringList Langues::languageNames() const
{
    QStringList names;
    const QString header = line(headerLine());
    for (int start = 0; start < header.size(); start += kFieldWidth)
        names.append(header.mid(start, kNameWidth));
    return names;
}

int Langues::columnOf(const QString& language) const
{
    const int h = headerLine();
    if (h == 0)
        return 0;
    const QString header = line(h);
    for (int p = 0; p < header.size(); ++p)
        if (header.mid(p, kNameWidth) == language)
            return p + 1;
    return 0;
}

QString Langues::text(int n, double column) const
{
    const int col = int(column);
    if (col < 1)
        return {};
    return line(n).mid(col - 1, kFieldWidth);
}

QString Langues::joined(int first, int count, double column) const
{
    QString out;
    for (int i = 0; i < count; ++i)
        out += text(first + i, column);
    return out;
}

QString Langues::requireLines(int lastLine, const QString& forWhat) const
{
    if (lineCount() >= lastLine)
        return {};
    return say(MessageId::TableTooShort,
               {fileName, QString::number(lineCount()), forWhat, QString::number(lastLine)});
}

LanguesRead readLangues(QIODevice& device, const QString& fileName)
{
    LanguesRead r;
    r.table.fileName = fileName;
    const QByteArray bytes = device.readAll();
    r.table.lines = splitLines(fromCp1252(bytes));
    return r;
}

LanguesRead readLangues(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    QFile file(path);
    if (!QFileInfo::exists(path)) {
        LanguesRead r;
        r.table.fileName = shown;
        r.error = say(MessageId::TableMissing, {shown});
        return r;
    }
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        LanguesRead r;
        r.table.fileName = shown;
        r.error = say(MessageId::TableUnreadable,
                      {shown, QFileInfo(path).isDir() ? say(MessageId::IsAFolder, {}) : file.errorString()});
        return r;
    }
    return readLangues(file, shown); // QFile closes on scope exit
}

LanguesRead readLangues()
{
    return readLangues(languesPath());
}

LanguesRead readLanguesFor(int lastLine, const QString& forWhat, bool needHeader)
{
    LanguesRead r = readLangues();
    if (!r.ok())
        return r;
    if (needHeader && r.table.headerLine() == 0) {
        r.error = say(MessageId::TableNoHeader, {r.table.fileName});
        return r;
    }
    r.error = r.table.requireLines(lastLine, forWhat);
    return r;
}
