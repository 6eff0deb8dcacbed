#include "translations.h"

#include "core/messages.h"
#include "core/paths.h"
#include "core/program_state.h"
#include "core/tabletext.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace {

constexpr int kFieldWidth = 60;
constexpr int kNameWidth = 10;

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

// Columns count characters, so the header is walked as code points: a
// character outside the Basic Multilingual Plane is one column, not two. A
// field that shows nothing (a header padded with blanks past its last
// language) names no language.
QStringList Langues::languageNames() const
{
    QStringList names;
    const QList<uint> header = line(headerLine()).toUcs4();
    const qsizetype n = header.size();
    for (qsizetype start = 0; start < n; start += kFieldWidth) {
        const QString name = QString::fromUcs4(reinterpret_cast<const char32_t*>(header.constData() + start),
            std::min<qsizetype>(kNameWidth, n - start));
        if (!showsNothing(name))
            names.append(name);
    }
    return names;
}

int Langues::columnOf(const QString& language) const
{
    const int h = headerLine();
    if (h == 0)
        return 0;
    const QList<uint> header = line(h).toUcs4();
    const QList<uint> name = language.toUcs4();
    const qsizetype n = header.size();
    for (qsizetype p = 0; p < n; ++p) {
        const qsizetype len = std::min<qsizetype>(kNameWidth, n - p);
        if (len == name.size() && std::equal(name.cbegin(), name.cend(), header.cbegin() + p))
            return int(p + 1);
    }
    return 0;
}

QString Langues::text(int n, double column) const
{
    if (!(column >= 1) || column > 1e9)
        return {};
    return midChars(line(n), qsizetype(column) - 1, kFieldWidth);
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

namespace {

// The table as read from `bytes`, with an error when it is saved as UTF-16
// or has no line end at all.
LanguesRead fromBytes(const QByteArray& bytes, const QString& fileName)
{
    LanguesRead r;
    r.table.fileName = fileName;
    // Read one byte per character, a UTF-16 table would have no header line
    // and its texts would be torn apart by zero bytes: say what it is.
    const QString utf16 = utf16EncodingName(bytes, module1().dblLanguageColumn);
    if (!utf16.isEmpty()) {
        r.error = say(MessageId::TableUtf16, {fileName, utf16});
        return r;
    }
    r.table.lines = decodeTableLines(bytes);
    if (!bytes.isEmpty() && !bytes.contains('\r') && !bytes.contains('\n'))
        r.error = say(MessageId::TableWithoutLineEnds, {fileName, QString::number(bytes.size())});
    return r;
}

// The last table read from a file, kept while the file stays as it was.
struct LanguesCache {
    QString path; // absolute, folders by their own names (namedPath)
    FileStamp stamp;
    qint64 readAtNs = 0; // when the bytes were read, ns since the epoch
    size_t hash = 0; // of the bytes
    LanguesRead read;
    // What the windows have taken from this file so far: the highest line,
    // and whether they needed the header. A table read later that lacks
    // either has become unfit during the run.
    int servedLines = 0;
    bool servedHeader = false;

    bool cutShort(const Langues& table) const
    {
        return table.lineCount() < servedLines || (servedHeader && table.headerLine() == 0);
    }
};

LanguesCache& cache()
{
    static LanguesCache c;
    return c;
}

// How long after its last change a file may still change again without its
// times moving: file systems keep times in steps (a jiffy on most, a second or
// two on some). Within this span of its last change (modification or status
// change, which no program can set back) a file is read again and its bytes
// compared with those of the table kept.
constexpr qint64 kTimeStepNs = 2'000'000'000;

qint64 fileReads = 0;

qint64 nowNs()
{
    return QDateTime::currentMSecsSinceEpoch() * 1'000'000;
}

} // namespace

LanguesRead readLangues(QIODevice& device, const QString& fileName)
{
    return fromBytes(device.readAll(), fileName);
}

LanguesRead readLangues(const QString& path)
{
    LanguesCache& cache = ::cache();
    // Named by the folder's own name, so that the link to a current folder
    // whose name is not UTF-8 stands for that folder only.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QString key = namedPath(absolute);
    const QString shown = shownPath(absolute, module1().dblLanguageColumn);
    const bool samePath = !cache.path.isEmpty() && cache.path == key;
    const FileStamp stamp = stampOf(absolute);
    // A file whose last change is older than the time step cannot have
    // changed unseen since it was read.
    const qint64 lastChangeNs = std::max(stamp.modifiedNs, stamp.changedNs);
    if (samePath && cache.stamp.sameFileAndContentAs(stamp) && lastChangeNs + kTimeStepNs < cache.readAtNs)
        return cache.read;

    // A table read well from this file serves while the file cannot be read:
    // removed, made unreadable, emptied or cut short during the run (a
    // cleaned-up or synced folder, an editor saving), it still gives the
    // texts already read. Only a run that has read no table yet has nothing
    // to go on.
    const bool haveTable = samePath && cache.read.ok();
    LanguesRead r;
    r.table.fileName = shown;
    const qint64 readAt = nowNs();
    QByteArray bytes;
    QString why;
    bool missing = false;
    FileStamp opened;
    ++fileReads;
    if (!readRegularFile(absolute, module1().dblLanguageColumn, bytes, why, missing, &opened)) {
        if (haveTable)
            return cache.read;
        r.error
            = missing ? say(MessageId::TableMissing, {shown}) : say(MessageId::TableUnreadable, {shown, why});
        return r;
    }
    const size_t hash = qHash(bytes);
    if (samePath && cache.stamp.sameFileAndContentAs(opened) && hash == cache.hash) {
        cache.readAtNs = readAt;
        return cache.read;
    }
    r = fromBytes(bytes, shown);
    if (haveTable && (!r.ok() || cache.cutShort(r.table)))
        return cache.read;
    const int servedLines = samePath ? cache.servedLines : 0;
    const bool servedHeader = samePath && cache.servedHeader;
    cache = {key, opened, readAt, hash, r, servedLines, servedHeader};
    return r;
}

qint64 languesFileReads()
{
    return fileReads;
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
    // The table read last is the one given, the one read before it when the
    // file became unfit.
    LanguesCache& cache = ::cache();
    if (r.ok() && cache.read.ok()) {
        cache.servedLines = std::max(cache.servedLines, lastLine);
        cache.servedHeader = cache.servedHeader || needHeader;
    }
    return r;
}
