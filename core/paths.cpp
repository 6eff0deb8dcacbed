#include "paths.h"

#include "core/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QStringDecoder>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

namespace {
// Written on the GUI thread only, before the threads that read it start.
QString& resolvedFolder()
{
    static QString folder;
    return folder;
}

// The bytes of the folders reached through a link, by that link.
QMutex linksLock;
QHash<QString, QByteArray>& links()
{
    static QHash<QString, QByteArray> byLink;
    return byLink;
}

bool isUtf8Name(const QByteArray& local)
{
    return QFile::encodeName(QFile::decodeName(local)) == local;
}

// The current folder's bytes; empty when the system cannot give them,
// `error` then set.
QByteArray currentFolderBytes(int* error)
{
    std::vector<char> buffer(PATH_MAX + 1);
    if (!::getcwd(buffer.data(), buffer.size())) {
        *error = errno == ERANGE ? ENAMETOOLONG : errno;
        return {};
    }
    return QByteArray(buffer.data());
}

// The length of the UTF-8 sequence a byte leads, or 0 when it leads none.
int sequenceLength(uchar lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

// A name's bytes as text: UTF-8 where they are, \xHH for each byte that is not.
QString escapedName(const QByteArray& bytes)
{
    QString out;
    for (qsizetype i = 0; i < bytes.size();) {
        const int length = sequenceLength(uchar(bytes.at(i)));
        if (length > 0 && i + length <= bytes.size()) {
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString character = utf8.decode(bytes.mid(i, length));
            if (!utf8.hasError()) {
                out += character;
                i += length;
                continue;
            }
        }
        out += QStringLiteral("\\x")
            + QString::number(uchar(bytes.at(i)), 16).toUpper().rightJustified(2, QLatin1Char('0'));
        ++i;
    }
    return out;
}
// Whether `path` goes through a link of a folder whose name is not UTF-8;
// if so, how long the link is and the folder's bytes.
bool throughLink(const QString& path, qsizetype& linkLength, QByteArray& folder)
{
    QMutexLocker lock(&linksLock);
    for (auto it = links().cbegin(); it != links().cend(); ++it) {
        const QString& link = it.key();
        if (path == link || path.startsWith(link + QLatin1Char('/'))) {
            linkLength = link.size();
            folder = it.value();
            return true;
        }
    }
    return false;
}
} // namespace

QString startFolder(int* error)
{
    int unnamed = 0;
    const QByteArray bytes = currentFolderBytes(&unnamed);
    if (error)
        *error = unnamed;
    if (bytes.isEmpty())
        return {};
    if (isUtf8Name(bytes))
        return QFile::decodeName(bytes);
    // Other programs (the design guide's viewer) find the folder through this link too.
    const QString link = QStringLiteral("/proc/%1/cwd").arg(::getpid());
    QMutexLocker lock(&linksLock);
    links().insert(link, bytes);
    return link;
}

QString languesPath()
{
    return QDir(startFolder()).filePath(QStringLiteral("Langues"));
}

QString designGuidePath()
{
    return QDir(startFolder()).filePath(QStringLiteral("designguide.pdf"));
}

QString reachableFolder(const QByteArray& localPath)
{
    if (isUtf8Name(localPath))
        return QFile::decodeName(localPath);
    QMutexLocker lock(&linksLock);
    for (auto it = links().cbegin(); it != links().cend(); ++it)
        if (it.value() == localPath && it.key().contains(QLatin1String("/fd/")))
            return it.key();
    // Held open for the rest of the run: the link lives as long as the handle.
    const int handle = ::open(localPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return {};
    const QString link = QStringLiteral("/proc/%1/fd/%2").arg(::getpid()).arg(handle);
    links().insert(link, localPath);
    return link;
}

QString namedPath(const QString& path, bool* notUtf8)
{
    qsizetype linkLength = 0;
    QByteArray folder;
    const bool linked = throughLink(path, linkLength, folder);
    if (notUtf8)
        *notUtf8 = linked;
    return linked ? escapedName(folder) + path.mid(linkLength) : path;
}

QByteArray lastingLocalPath(const QString& path)
{
    qsizetype linkLength = 0;
    QByteArray folder;
    if (throughLink(path, linkLength, folder))
        return folder + QFile::encodeName(path.mid(linkLength));
    return QFile::encodeName(path);
}

QString shownPath(const QString& path, double languageColumn)
{
    bool notUtf8 = false;
    const QString named = QDir::toNativeSeparators(namedPath(path, &notUtf8));
    return notUtf8 ? message(MessageId::PathNotUtf8, languageColumn, {named}) : named;
}

QString programFolder()
{
    // Only a program that never started its windows gets here unresolved.
    if (resolvedFolder().isEmpty())
        return QCoreApplication::applicationDirPath();
    return resolvedFolder();
}

void resolveProgramFolder()
{
    if (!resolvedFolder().isEmpty())
        return;
    // The executable's folder by its bytes: the application's own answer is
    // text, which loses the bytes of a name that is not UTF-8.
    std::vector<char> buffer(PATH_MAX + 1);
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n > 0) {
        QByteArray exe(buffer.data(), n);
        const qsizetype slash = exe.lastIndexOf('/');
        if (slash > 0)
            resolvedFolder() = reachableFolder(exe.left(slash));
    }
    if (resolvedFolder().isEmpty())
        resolvedFolder() = QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString& folder)
{
    resolvedFolder() = folder;
}

QString picturePath(const QString& relative)
{
    return QDir(programFolder()).filePath(QStringLiteral("pictures/") + relative);
}
