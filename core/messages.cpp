#include "messages.h"

#include <QDir>

namespace {

struct Wording {
    MessageId id;
    const char* french;
    const char* english;
};

// One row per message, French then English (UTF-8).
const Wording kWordings[] = {
    {MessageId::NoResult,
        "Ces données ne donnent pas de résultat (partie sans raideur ou division impossible) : "
        "vérifiez les valeurs entrées.",
        "These inputs give no result (a part without stiffness or a division that fails): check "
        "the values entered."},
    {MessageId::GuideMissing, "Le guide de calcul « designguide.pdf » est absent du dossier %1.",
        "The design guide \"designguide.pdf\" is not in the folder %1."},
    {MessageId::GuideNotStarted, "Impossible de lancer « %1 » pour ouvrir le guide de calcul.",
        "Could not start \"%1\" to open the design guide."},
    {MessageId::Printed, "Imprimé sur %1.", "Printed on %1."},
    {MessageId::NotPrinted, "Non imprimé sur %1 : %2", "Not printed on %1: %2"},
    {MessageId::WrittenToPdf, "Aucune imprimante : le rapport a été enregistré dans %1",
        "No printer found: the report was written to %1"},
    {MessageId::PdfFolderNotWritable,
        "Aucune imprimante, et le rapport ne peut pas être enregistré dans %1 : %2",
        "No printer, and the report cannot be written into %1: %2"},
    {MessageId::PdfNotWritten, "Aucune imprimante, et le rapport n'a pas pu être enregistré : %2",
        "No printer, and the report could not be written: %2"},
    {MessageId::NoFreePdfName, "Aucune imprimante, et plus aucun nom de fichier n'est libre dans %1.",
        "No printer, and no free file name is left in %1."},
    {MessageId::NothingToPrintOn, "Le rapport n'a rien sur quoi s'imprimer.",
        "The report has nothing to print on."},
    {MessageId::PageRefused, "L'imprimante a refusé de commencer une nouvelle page.",
        "The printer refused to start a new page."},
    {MessageId::PrintNotStarted, "L'imprimante n'a pas pu commencer le rapport.",
        "The printer could not start the report."},
    {MessageId::PrintNotFinished, "L'imprimante n'a pas pu terminer le rapport.",
        "The printer could not finish the report."},
    {MessageId::MissingPicture, "[image manquante %1]", "[missing picture %1]"},
    {MessageId::TableMissing,
        "La table de traduction « %1 » est introuvable. Lancez le programme depuis le dossier qui "
        "la contient.",
        "The translation table \"%1\" cannot be found. Start the program from the folder that "
        "holds it."},
    {MessageId::TableUnreadable, "La table de traduction « %1 » ne peut pas être lue : %2.",
        "The translation table \"%1\" cannot be read: %2."},
    {MessageId::TableNoHeader,
        "La table de traduction « %1 » n'a pas de ligne d'en-tête : aucune ligne ne contient "
        "« FRANCAIS ».",
        "The translation table \"%1\" has no header line: no line contains \"FRANCAIS\"."},
    {MessageId::TableTooShort,
        "La table de traduction « %1 » a %2 lignes, mais il en faut %4. Le fichier est incomplet : "
        "remettez-en une copie complète.",
        "The translation table \"%1\" has %2 lines, but %3 needs %4. The file is incomplete; "
        "restore a complete copy."},
    {MessageId::TableWithoutLanguage,
        "La ligne d'en-tête de la table de traduction « %1 » ne contient pas la langue « %2 » ; "
        "le fichier a peut-être changé depuis que la liste a été remplie.",
        "The translation table \"%1\" has no language named \"%2\" in its header line; it may have "
        "changed since the list was filled."},
    {MessageId::SectionTableMissing, "La table de profilés « %1 » est introuvable.",
        "The section table \"%1\" cannot be found."},
    {MessageId::SectionTableUnreadable, "La table de profilés « %1 » ne peut pas être lue : %2.",
        "The section table \"%1\" cannot be read: %2."},
    {MessageId::SectionTableEndsInHeader,
        "La table de profilés « %1 » est incomplète : elle s'arrête dans son en-tête, avant tout "
        "profilé et avant son enregistrement END.",
        "The section table \"%1\" is incomplete: it ends inside its header, before any section and "
        "before its END record."},
    {MessageId::SectionTableWithoutEnd,
        "La table de profilés « %1 » est incomplète : elle s'arrête après %2 profilé(s), sans son "
        "enregistrement END.",
        "The section table \"%1\" is incomplete: it ends after %2 section(s) without its END "
        "record."},
    {MessageId::SectionGone,
        "La table de profilés « %1 » ne contient plus le profilé « %2 » ; rien n'en a été repris.",
        "The section table \"%1\" no longer holds the section \"%2\"; nothing was taken from it."},
    {MessageId::IsAFolder, "c'est un dossier", "it is a folder"},
    {MessageId::NotAFile, "ce n'est pas un fichier", "not a file"},
    {MessageId::LatticeNotAvailable, "Portiques à poutres en treillis : non disponibles dans cette version.",
        "Lattice-girder frames: not available in this version."},
};

// Replaces each %N (N from 1 to 9) by args[N-1]; a marker without an
// argument stays as written.
QString fill(const QString& wording, const QStringList& args)
{
    QString out;
    out.reserve(wording.size());
    for (qsizetype i = 0; i < wording.size(); ++i) {
        const QChar c = wording.at(i);
        if (c == QLatin1Char('%') && i + 1 < wording.size()) {
            const int n = wording.at(i + 1).digitValue();
            if (n >= 1 && n <= args.size()) {
                out += args.at(n - 1);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace

bool frenchMessages(double languageColumn)
{
    return languageColumn == 1;
}

QString message(MessageId id, double languageColumn, const QStringList& args)
{
    for (const Wording& w : kWordings)
        if (w.id == id)
            return fill(QString::fromUtf8(frenchMessages(languageColumn) ? w.french : w.english), args);
    return {};
}

QString printOutcomeMessage(const PrintOutcome& outcome, double languageColumn)
{
    return message(outcome.result, languageColumn, {QDir::toNativeSeparators(outcome.where), outcome.why});
}
