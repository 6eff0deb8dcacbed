#include "coresupport.h"

#include "core/cp1252.h"
#include "core/paths.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>

TestFolder::TestFolder(bool withLangues)
{
    previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    setProgramFolder(QStringLiteral(APP_DIR));
    if (withLangues)
        writeLangues(builtLangues());
}

TestFolder::~TestFolder()
{
    QDir::setCurrent(previous);
}

void TestFolder::writeLangues(const QByteArray& bytes) const
{
    QFile f(dir.filePath(QStringLiteral("Langues")));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

QByteArray builtLangues()
{
    QFile f(QStringLiteral(APP_DIR "/Langues"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QByteArray makeLangues(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines) {
        out += toCp1252(line);
        out += "\r\n";
    }
    return out;
}

void pinTestLocale()
{
    QLocale::setDefault(QLocale::c());
}

QString runProgram(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
