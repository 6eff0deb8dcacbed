#include "tabletext.h"

#include "core/cp1252.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

bool hasSurrogates(QStringView text)
{
    for (const QChar c : text)
        if (c.isSurrogate())
            return true;
    return false;
}

// Code units taken by the character at `i`: 2 for a surrogate pair, else 1.
qsizetype unitsAt(const QString& text, qsizetype i)
{
    return text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
}

bool isAscii(const QByteArray& bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

const QByteArray kUtf8Mark("\xEF\xBB\xBF");

} // namespace

QString utf16EncodingName(const QByteArray& bytes, double languageColumn)
{
    bool bigEndian = false;
    bool marked = true;
    if (bytes.startsWith("\xFF\xFE")) {
        bigEndian = false;
    } else if (bytes.startsWith("\xFE\xFF")) {
        bigEndian = true;
    } else {
        marked = false;
        // Zero bytes at even offsets (the high byte first) and at odd ones.
        qsizetype zeros[2] = {0, 0};
        const qsizetype pairs = bytes.size() / 2;
        const char* data = bytes.constData();
        for (qsizetype i = 0; i < 2 * pairs; ++i)
            if (data[i] == '\0')
                ++zeros[i % 2];
        // A file of zeros only (a file blanked by a crash) is no text at all.
        const auto oneSided = [pairs](qsizetype many, qsizetype few) {
            return many > 0 && 2 * many >= pairs && 4 * few <= many;
        };
        if (oneSided(zeros[0], zeros[1]))
            bigEndian = true;
        else if (!oneSided(zeros[1], zeros[0]))
            return {};
    }
    return message(marked ? MessageId::Utf16WithMark : MessageId::Utf16WithoutMark, languageColumn,
        {bigEndian ? QStringLiteral("BE") : QStringLiteral("LE")});
}

QStringList decodeTableLines(const QByteArray& bytes, bool* utf8)
{
    const bool marked = bytes.startsWith(kUtf8Mark);
    const char* data = bytes.constData();
    const qsizetype n = bytes.size();
    QList<QByteArrayView> pieces;
    qsizetype start = marked ? kUtf8Mark.size() : 0;
    for (qsizetype i = start; i < n; ++i) {
        const char c = data[i];
        if (c != '\r' && c != '\n')
            continue;
        pieces.append(QByteArrayView(data + start, i - start));
        if (c == '\r' && i + 1 < n && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        pieces.append(QByteArrayView(data + start, n - start));

    QStringList lines;
    lines.reserve(pieces.size());
    // Line ends never fall inside a UTF-8 sequence, so the lines can be
    // decoded one by one; the first bad one sends the file back to Windows-1252.
    if (marked || !isAscii(bytes)) {
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        bool valid = true;
        for (const QByteArrayView piece : pieces) {
            lines.append(decoder.decode(piece));
            if (decoder.hasError() && !marked) {
                valid = false;
                break;
            }
        }
        if (valid) {
            if (utf8)
                *utf8 = true;
            return lines;
        }
        lines.clear();
    }
    if (utf8)
        *utf8 = false;
    for (const QByteArrayView piece : pieces)
        lines.append(fromCp1252(piece));
    return lines;
}

QString decodeTableText(const QByteArray& bytes, bool* utf8)
{
    const QByteArray& mark = kUtf8Mark;
    const bool marked = bytes.startsWith(mark);
    if (marked || !isAscii(bytes)) {
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString text = decoder.decode(marked ? bytes.mid(mark.size()) : bytes);
        // A marked file is UTF-8 even where it is broken: its bad bytes show
        // as replacement characters rather than as Windows-1252 letters.
        if (marked || !decoder.hasError()) {
            if (utf8)
                *utf8 = true;
            return text;
        }
    }
    if (utf8)
        *utf8 = false;
    return fromCp1252(bytes);
}

QString midChars(const QString& text, qsizetype start, qsizetype count)
{
    if (start < 0 || count <= 0)
        return {};
    // Without a surrogate among the units up to the end of the range, units
    // and characters are the same there.
    if (!hasSurrogates(QStringView(text).left(std::min(text.size(), start + count))))
        return text.mid(start, count);
    qsizetype from = 0;
    for (qsizetype k = 0; k < start && from < text.size(); ++k)
        from += unitsAt(text, from);
    if (from >= text.size())
        return {};
    qsizetype to = from;
    for (qsizetype k = 0; k < count && to < text.size(); ++k)
        to += unitsAt(text, to);
    return text.mid(from, to - from);
}

qsizetype charCount(const QString& text)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); i += unitsAt(text, i))
        ++n;
    return n;
}

bool FileStamp::sameFileAndContentAs(const FileStamp& other) const
{
    return exists && other.exists && regular == other.regular && device == other.device
        && inode == other.inode && size == other.size && modifiedNs == other.modifiedNs
        && changedNs == other.changedNs;
}

namespace {

FileStamp stampFrom(const struct stat& st)
{
    FileStamp s;
    s.exists = true;
    s.regular = S_ISREG(st.st_mode);
    if (S_ISDIR(st.st_mode))
        s.kind = MessageId::KindFolder;
    else if (S_ISFIFO(st.st_mode))
        s.kind = MessageId::KindNamedPipe;
    else if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        s.kind = MessageId::KindDevice;
    else if (S_ISSOCK(st.st_mode))
        s.kind = MessageId::KindSocket;
    else if (!s.regular)
        s.kind = MessageId::KindSpecialFile;
    s.device = quint64(st.st_dev);
    s.inode = quint64(st.st_ino);
    s.size = qint64(st.st_size);
    s.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return s;
}

// Why a path that is not a regular file cannot be read.
QString notRegularReason(const FileStamp& stamp, double languageColumn)
{
    return stamp.kind == MessageId::KindFolder
        ? message(MessageId::IsAFolder, languageColumn)
        : message(MessageId::NotARegularFile, languageColumn, {message(stamp.kind, languageColumn)});
}

QString tooLargeReason(double languageColumn)
{
    return message(
        MessageId::LargerThanAnyTable, languageColumn, {QString::number(kMaxTableBytes / 1'000'000)});
}

// Closes a handle on every path out.
struct Handle {
    int fd;
    ~Handle()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

FileStamp stampOf(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return stampFrom(st);
}

bool readRegularFile(const QString& path, double languageColumn, QByteArray& bytes, QString& why,
    bool& missing, FileStamp* opened)
{
    missing = false;
    bytes.clear();
    const QByteArray local = QFile::encodeName(path);
    // Opening a named pipe without O_NONBLOCK waits for a writer; with it, the
    // open returns at once and the handle tells what it is.
    const Handle file{::open(local.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0) {
        const int error = errno;
        struct stat st;
        if (error == ENOENT) {
            missing = ::lstat(local.constData(), &st) != 0; // a link to nothing exists, but cannot be read
            why = message(missing ? MessageId::DoesNotExist : MessageId::LinkToNothing, languageColumn);
        } else if (error == ENXIO && ::stat(local.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
            why = notRegularReason(stampFrom(st), languageColumn); // a socket
        } else {
            why = systemErrorText(error, languageColumn);
        }
        return false;
    }
    struct stat st;
    if (::fstat(file.fd, &st) != 0) {
        why = systemErrorText(errno, languageColumn);
        return false;
    }
    const FileStamp stamp = stampFrom(st);
    if (!stamp.regular) {
        why = notRegularReason(stamp, languageColumn);
        return false;
    }
    if (stamp.size > kMaxTableBytes) {
        why = tooLargeReason(languageColumn);
        return false;
    }
    // The file may still grow while it is read: read no more than the limit
    // and one byte past it, which tells a file that went beyond it.
    QByteArray out(
        qsizetype(std::clamp<qint64>(stamp.size + 1, 4096, kMaxTableBytes + 1)), Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == out.size()) {
            if (filled > kMaxTableBytes) {
                why = tooLargeReason(languageColumn);
                return false;
            }
            out.resize(qsizetype(std::min<qint64>(2 * qint64(filled), kMaxTableBytes + 1)));
        }
        const ssize_t n = ::read(file.fd, out.data() + filled, size_t(out.size() - filled));
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            why = systemErrorText(errno, languageColumn);
            return false;
        }
        filled += n;
    }
    out.truncate(filled);
    bytes = out;
    if (opened)
        *opened = stamp;
    return true;
}

bool showsNothing(QStringView text)
{
    for (const QChar c : text) {
        const QChar::Category category = c.category();
        if (!c.isSpace() && category != QChar::Other_Control && category != QChar::Other_Format)
            return false;
    }
    return true;
}
