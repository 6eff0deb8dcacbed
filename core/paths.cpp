#include "paths.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString& folderOverride()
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
    if (!folderOverride().isEmpty())
        return folderOverride();
    return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString& folder)
{
    folderOverride() = folder;
}

QString picturePath(const QString& relative)
{
    return QDir(programFolder()).filePath(QStringLiteral("pictures/") + relative);
}
