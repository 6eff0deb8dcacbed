/*
 * Gives each test its own working folder, by switching the current directory to the TestFolder's
 * dir, pointing the program folder at APP_DIR, and optionally writing the Langues table copied
 * from there; the destructor goes back to the folder that was current before. NonUtf8Folder does
 * the same with raw POSIX calls on a folder whose name is built from bytes rather than from a
 * QString. Other helpers build table bytes, set numeric locales for the C library and Qt together,
 * run a process, and fill Module1 with set values.
 */
#include "coresupport.h"

#include "core/cp1252.h"
#include "core/paths.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QFileInfo>
#include <QProcess>
#include <QtDebug>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <clocale>
#include <cstdlib>

#include <QProcess>

TestFolder::TestFolder(bool withLangues)
{
    // The previous folder is saved before the switch, so the destructor can return to it.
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

NonUtf8Folder::NonUtf8Folder(const QString& parent)
    : path(QFile::encodeName(parent) + "/caf\xE9")
{
    ::mkdir(path.constData(), 0700);
}

NonUtf8Folder::~NonUtf8Folder()
{
    // The destructor returns only to a folder recorded by enter(). It removes plain entries with
    // unlink, then the folder itself.
    if (!previous.isEmpty())
        (void)::chdir(previous.constData());
    if (DIR* dir = ::opendir(path.constData())) {
        while (const dirent* entry = ::readdir(dir)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                ::unlink((path + '/' + name).constData());
        }
        ::closedir(dir);
    }
    ::rmdir(path.constData());
}

bool NonUtf8Folder::write(const char* name, const QByteArray& content) const
{
    const int file = ::open((path + '/' + name).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0)
        return false;
    // A write that stores fewer bytes than the content holds counts as failure. The result is true
    // only if close also succeeds.
    const bool written = ::write(file, content.constData(), size_t(content.size())) == content.size();
    return ::close(file) == 0 && written;
}

bool NonUtf8Folder::enter()
{
    char here[PATH_MAX];
    if (!::getcwd(here, sizeof here))
        return false;
    // previous is recorded even when the chdir below fails.
    previous = here;
    return ::chdir(path.constData()) == 0;
}

void TestFolder::writeLangues(const QByteArray& bytes) const
{
    QFile f(dir.filePath(QStringLiteral("Langues")));
    // A failed open is ignored. Truncate replaces the old content, so empty bytes leave an empty
    // file.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

std::unique_ptr<TestFolder> folderWithBuiltTable(Langues* table, QString* error)
{
    auto folder = std::make_unique<TestFolder>();
    // Reads the table back from the folder just made, which holds the table copied from APP_DIR.
    const LanguesRead read = readLangues();
    *table = read.table;
    *error = read.error;
    return folder;
}

QByteArray builtLangues()
{
    QFile f(QStringLiteral(APP_DIR "/Langues"));
    // An absent or unreadable table gives an empty array.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QByteArray makeLangues(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines) {
        out += toCp1252(line);
        // Every line, the last included, ends in CR LF, so n lines give n line ends.
        out += "\r\n";
    }
    return out;
}

void pinTestLocale()
{
    QLocale::setDefault(QLocale::c());
}

namespace {
// The name the comma locale goes by in its private folder.
constexpr const char* kCommaLocale = "qvr_comma.UTF-8";

// Builds a locale whose only definition is a decimal comma, with the
// system's localedef, into a folder that lives as long as the process.
bool buildCommaLocale()
{
    // -1 means not tried, 0 failed and 1 built. built is set to 0 before any work, so a failure is
    // not tried again.
    static int built = -1;
    if (built >= 0)
        return built == 1;
    built = 0;
    // Static, so the built locale stays on disk until the process ends.
    static QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("comma.src"));
    QFile f(source);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write("LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \"\"\ngrouping -1\nEND LC_NUMERIC\n");
    f.close();
    QProcess localedef;
    // -c: the other categories are left undefined on purpose.
    localedef.start(QStringLiteral("localedef"),
        {QStringLiteral("-c"), QStringLiteral("-i"), source, QStringLiteral("-f"), QStringLiteral("UTF-8"),
            folder.filePath(QLatin1String(kCommaLocale))});
    // Waits up to 60 seconds. Success is then judged by the LC_NUMERIC file being made, not by the
    // exit code.
    if (!localedef.waitForFinished(60000)) {
        qWarning() << "localedef did not run:" << localedef.errorString();
        return false;
    }
    if (!QFileInfo::exists(folder.filePath(QLatin1String(kCommaLocale) + QStringLiteral("/LC_NUMERIC")))) {
        qWarning() << "localedef made no locale:" << localedef.readAllStandardError();
        return false;
    }
    // LOCPATH lets setlocale find the locale by its name in this folder.
    qputenv("LOCPATH", QFile::encodeName(folder.path()));
    built = 1;
    return true;
}
} // namespace

bool useDecimalCommaLocale()
{
    if (!buildCommaLocale())
        return false;
    // Only LC_NUMERIC is switched. Qt's default is set to French as well, so both give a decimal
    // comma.
    if (!std::setlocale(LC_NUMERIC, kCommaLocale)) {
        qWarning() << "setlocale refused the comma locale";
        return false;
    }
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    return true;
}

void useCLocale()
{
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
}

QString runProgram(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    // Waits up to 30 seconds and returns standard output only. Whatever was read is returned even
    // if the process had not finished.
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

void setTypicalSolidWebFrame(Module1& m)
{
    m.dblSpanLength = 25;
    m.dblPortalHeight = 10;
    m.dblRidgeRise = 1.25;
    m.dblRoofSlope = 10;
    m.dblRoofLoad = 6000;
    m.dblInertiaColumnTable = 57680;
    m.dblInertiaBeamTable = 48200;
}

void setTypicalLatticeCompartment(Module1& m)
{
    m.intWallPerpendicular = 1;
    m.intFireMiddle = 1;
    m.dblRoofLoad = 10000;
    m.intSpansInFire = 2;
    m.dblSpanL1 = 20000;
    m.dblSpanL2 = 25000;
    m.dblStiffnessK1 = 1000000;
    m.dblStiffnessK2 = 2000000;
}

void setScopeNotes(Module1& m)
{
    m.strScopeNote1 = QStringLiteral("note one  ");
    m.strScopeNote2 = QStringLiteral("note two ");
    m.strScopeNote3 = QStringLiteral("note three");
}
