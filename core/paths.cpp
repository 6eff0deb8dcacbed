#include "paths.h"

#include <QCoreApplication>
#include <QDir>

namespace {
// Written on the GUI thread only, before the threads that read it start.
QString& resolvedFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString languesPath()
{
    return QDir::current().filePath(QStringLiteral("Langues"));
}

QString designGuidePath()
{
    return QDir::current().filePath(QStringLiteral("designguide.pdf"));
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
