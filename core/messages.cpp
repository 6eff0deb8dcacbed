/*
 * Holds the French and English wording of the program's messages and builds shown texts from them.
 * message() picks a row of kWordings by id, chooses its wording by language column and fills its
 * %N markers. systemErrorText() turns errno numbers into the same wordings. printOutcomeMessage()
 * composes the account of a print or PDF attempt from a PrintOutcome, adding the wording of the
 * PDF fallback when one was tried. Rows are found by id, so their order in the table does not
 * matter.
 */
#include "messages.h"

#include "core/paths.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

// One table row: the message it words and its two wordings as UTF-8 C strings, which message()
// decodes on each call.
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
    {MessageId::NoResultLattice,
        "Ces données ne donnent pas de résultat (K1 ou K2 nul, K1 + K2 nul, ou valeur trop grande ou "
        "trop petite pour le calcul) : vérifiez les valeurs entrées.",
        "These inputs give no result (K1 or K2 is 0, K1 + K2 is 0, or a value is too large or too "
        "small to compute): check the values entered."},
    {MessageId::NoResultSingleFrame,
        "Ces données ne donnent pas de résultat (L ou H trop grand ou trop petit pour le calcul) : "
        "vérifiez les valeurs entrées.",
        "These inputs give no result (L or H is too large or too small to compute): check the values "
        "entered."},
    {MessageId::GuideMissing, "Le guide de calcul « designguide.pdf » est absent du dossier %1.",
        "The design guide \"designguide.pdf\" is not in the folder %1."},
    {MessageId::GuideNotStarted, "Impossible de lancer « %1 » pour ouvrir le guide de calcul.",
        "Could not start \"%1\" to open the design guide."},
    {MessageId::GuideOpenerFailed,
        "« %1 » n'a pas pu ouvrir le guide de calcul (code de sortie %2) : vérifiez qu'une "
        "visionneuse PDF est installée.",
        "\"%1\" could not open the design guide (exit code %2): check that a PDF viewer is "
        "installed."},
    {MessageId::GuideOpenerCrashed,
        "« %1 » s'est arrêté anormalement en ouvrant le guide de calcul (sans code de sortie).",
        "\"%1\" stopped abnormally while opening the design guide (no exit code)."},
    {MessageId::PrintSending, "Envoi du rapport à l'impression…", "Sending the report to the printer…"},
    {MessageId::SentToPrinter, "Envoyé à %1 (travail %3).", "Sent to %1 (job %3)."},
    {MessageId::SentPrinterPaused, "Envoyé à %1 (travail %3) ; il attend : l'imprimante est en pause.",
        "Sent to %1 (job %3); it waits: the printer is paused."},
    {MessageId::Printed, "Imprimé sur %1.", "Printed on %1."},
    {MessageId::NotPrinted, "Non imprimé sur %1 : %2", "Not printed on %1: %2"},
    {MessageId::PrintRefused, "L'imprimante %1 a refusé le rapport : %2.",
        "The printer %1 refused the report: %2."},
    {MessageId::PrintServiceSilent, "Le service d'impression ne répond pas.",
        "The print service does not answer."},
    {MessageId::PrintJobAborted, "L'imprimante %1 a échoué : le travail %3 a été abandonné.",
        "The printer %1 failed: job %3 was aborted."},
    {MessageId::PrintJobCanceled, "Le travail %3 sur %1 a été annulé.", "Job %3 on %1 was canceled."},
    {MessageId::PrintJobHeld, "Le travail %3 sur %1 est retenu %2.", "Job %3 on %1 is held %2."},
    {MessageId::PrintPrinterFailed,
        "L'imprimante %1 s'est arrêtée après un échec : %2. Le travail %3 attend qu'elle reparte.",
        "The printer %1 stopped after a failure: %2. Job %3 waits until it is restarted."},
    {MessageId::PrintServiceDown, "Le service d'impression ne fonctionne pas.",
        "The print service is not running."},
    {MessageId::PrintConnectionLost, "La connexion au service d'impression a été perdue.",
        "The connection to the print service was lost."},
    {MessageId::PrintConnectionLostWithJob,
        "La connexion au service d'impression a été perdue : l'imprimante peut encore imprimer le "
        "travail %3 sur %1.",
        "The connection to the print service was lost: the printer may still print job %3 on %1."},
    {MessageId::PrintNotReceived,
        "L'imprimante %1 n'a pas reçu le rapport entier (%2) ; le travail %3 a été annulé.",
        "The printer %1 did not receive the whole report (%2); job %3 was canceled."},
    {MessageId::PrintAnsweredLate, "Le service d'impression a répondu en retard : envoyé à %1 (travail %3).",
        "The print service answered late: sent to %1 (job %3)."},
    {MessageId::HeldForPassword, "en attente d'un mot de passe", "until a password is given"},
    {MessageId::HeldAfterError, "après une erreur de l'imprimante", "after a printer error"},
    {MessageId::HeldUntilReleased, "jusqu'à ce qu'on le libère", "until someone releases it"},
    {MessageId::NoReasonGiven, "sans raison donnée", "no reason given"},
    {MessageId::PrintConnectionBroke, "la connexion a été coupée", "the connection broke"},
    {MessageId::ReportNotLaidOut, "Le rapport n'a pas pu être mis en pages : %2",
        "The report could not be laid out: %2"},
    {MessageId::WrittenToPdf, "Aucune imprimante : le rapport a été enregistré dans %1",
        "No printer found: the report was written to %1"},
    {MessageId::PdfFolderNotWritable,
        "Aucune imprimante, et le rapport ne peut pas être enregistré dans %1 : %2",
        "No printer, and the report cannot be written into %1: %2"},
    {MessageId::PdfNotWritten,
        "Aucune imprimante, et le rapport n'a pas pu être écrit sur le disque dans %1 : %2",
        "No printer, and the report could not be written to the disk in %1: %2"},
    {MessageId::NoFreePdfName, "Aucune imprimante, et plus aucun nom de fichier n'est libre dans %1.",
        "No printer, and no free file name is left in %1."},
    {MessageId::PdfCurrentFolderUnnamed,
        "Aucune imprimante, et le rapport ne peut pas être enregistré dans le dossier courant : %2.",
        "No printer, and the report cannot be written into the current folder: %2."},
    {MessageId::PdfWrittenInstead, "Le rapport a été enregistré dans %1", "The report was written to %1"},
    {MessageId::PdfFolderNotWritableInstead,
        "Le rapport ne peut pas non plus être enregistré dans le dossier %1 : %2",
        "Nor can the report be written into the folder %1: %2"},
    {MessageId::PdfNotWrittenInstead, "Le rapport n'a pas pu non plus être écrit sur le disque dans %1 : %2",
        "Nor could the report be written to the disk in %1: %2"},
    {MessageId::NoFreePdfNameInstead,
        "Le rapport n'a pas pu non plus être enregistré : plus aucun nom de fichier n'est libre dans %1.",
        "Nor could the report be written: no free file name is left in %1."},
    {MessageId::PdfCurrentFolderUnnamedInstead,
        "Le rapport ne peut pas non plus être enregistré dans le dossier courant : %2.",
        "Nor can the report be written into the current folder: %2."},
    {MessageId::ErrorNoSpace, "plus de place sur le disque", "No space left on device"},
    {MessageId::ErrorQuota, "quota de disque dépassé", "Disk quota exceeded"},
    {MessageId::ErrorInputOutput, "erreur d'entrée-sortie du disque", "Input/output error"},
    {MessageId::ErrorReadOnly, "disque en lecture seule", "Read-only file system"},
    {MessageId::ErrorDenied, "permission refusée", "Permission denied"},
    {MessageId::ErrorNoFolder, "le dossier n'existe pas", "No such file or directory"},
    {MessageId::ErrorNotAFolder, "ce n'est pas un dossier", "Not a directory"},
    {MessageId::ErrorTooLarge, "fichier trop grand", "File too large"},
    {MessageId::ErrorPathTooLong, "le chemin du dossier est trop long", "the folder's path is too long"},
    {MessageId::NothingToPrintOn, "Le rapport n'a rien sur quoi s'imprimer.",
        "The report has nothing to print on."},
    {MessageId::PageRefused, "Une nouvelle page du rapport n'a pas pu être commencée.",
        "A new page of the report could not be started."},
    {MessageId::PrintNotStarted, "Le PDF du rapport n'a pas pu être commencé.",
        "The report's PDF could not be started."},
    {MessageId::PrintNotFinished, "Le PDF du rapport n'a pas pu être terminé.",
        "The report's PDF could not be finished."},
    {MessageId::MissingPicture, "[image manquante %1]", "[missing picture %1]"},
    {MessageId::PathNotUtf8,
        "%1 (un nom de dossier qui n'est pas en UTF-8 : ses octets qui n'en sont pas sont écrits \\xHH)",
        "%1 (a folder name that is not UTF-8: its bytes that are not are written \\xHH)"},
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
    {MessageId::TableWithoutLineEnds,
        "La table de traduction « %1 » n'a aucune fin de ligne : ses %2 octets se lisent comme une "
        "seule ligne, elle ne contient donc aucun texte. Remettez-en une copie avec un texte par "
        "ligne.",
        "The translation table \"%1\" has no line ends: its %2 bytes read as a single line, so it "
        "holds no texts. Restore a copy with one text per line."},
    {MessageId::TableUtf16,
        "La table de traduction « %1 » est enregistrée en %2, que le programme ne lit pas. "
        "Enregistrez-la en Windows-1252 (ANSI) ou en UTF-8.",
        "The translation table \"%1\" is saved as %2, which the program does not read. Save it as "
        "Windows-1252 (ANSI) or UTF-8."},
    {MessageId::SectionTableMissing, "La table de profilés « %1 » est introuvable.",
        "The section table \"%1\" cannot be found."},
    {MessageId::SectionTableUnreadable, "La table de profilés « %1 » ne peut pas être lue : %2.",
        "The section table \"%1\" cannot be read: %2."},
    {MessageId::SectionTableUtf16,
        "La table de profilés « %1 » est enregistrée en %2, que le programme ne lit pas. "
        "Enregistrez-la en Windows-1252 (ANSI) ou en UTF-8.",
        "The section table \"%1\" is saved as %2, which the program does not read. Save it as "
        "Windows-1252 (ANSI) or UTF-8."},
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
    {MessageId::SectionTableWithoutSections,
        "La table de profilés « %1 » ne contient aucun profilé : son premier enregistrement "
        "(ligne %2) est l'enregistrement END.",
        "The section table \"%1\" holds no section: its first record (line %2) is the END record."},
    {MessageId::SectionUnusable,
        "Le profilé « %1 » (enregistrement %2, ligne %3 de la table de profilés « %4 ») ne peut "
        "pas servir : %5. Rien n'en a été repris.",
        "The section \"%1\" (record %2, line %3 of the section table \"%4\") cannot be used: %5. "
        "Nothing was taken from it."},
    {MessageId::SectionFieldOutOfRange, "%1 contient « %2 », un nombre hors limites",
        "%1 reads \"%2\", a number out of range"},
    {MessageId::SectionFieldBlank, "%1 est vide", "%1 is blank"},
    {MessageId::SectionFieldNotANumber, "%1 contient « %2 », qui n'est pas un nombre",
        "%1 reads \"%2\", which is not a number"},
    {MessageId::SectionFieldNotAboveZero, "%1 contient « %2 », qui n'est pas supérieur à zéro",
        "%1 reads \"%2\", which is not above zero"},
    {MessageId::SectionFieldNegative, "%1 contient « %2 », qui est négatif",
        "%1 reads \"%2\", which is negative"},
    {MessageId::SectionField, "%1 (colonnes %2 à %3)", "its %1 (columns %2-%3)"},
    {MessageId::SectionFieldHeight, "sa hauteur h", "height h"},
    {MessageId::SectionFieldFlangeWidth, "sa largeur b", "flange width b"},
    {MessageId::SectionFieldWebThickness, "son épaisseur d'âme tw", "web thickness tw"},
    {MessageId::SectionFieldFlangeThickness, "son épaisseur de semelle tf", "flange thickness tf"},
    {MessageId::SectionFieldRootRadius, "son rayon de filet r", "root radius r"},
    {MessageId::SectionFieldInertia, "son moment d'inertie I", "second moment of area I"},
    {MessageId::IsAFolder, "c'est un dossier", "it is a folder"},
    {MessageId::DoesNotExist, "il n'existe pas", "it does not exist"},
    {MessageId::LinkToNothing, "c'est un lien qui ne mène à rien", "it is a link to nothing"},
    {MessageId::NotARegularFile, "c'est %1, pas un fichier ordinaire", "it is %1, not a regular file"},
    {MessageId::LargerThanAnyTable, "elle dépasse %1 Mo, bien plus qu'aucune vraie table",
        "it is larger than %1 MB, far larger than any real table"},
    {MessageId::KindFolder, "un dossier", "a folder"},
    {MessageId::KindNamedPipe, "un tube nommé (FIFO)", "a named pipe (FIFO)"},
    {MessageId::KindDevice, "un périphérique", "a device"},
    {MessageId::KindSocket, "un socket", "a socket"},
    {MessageId::KindSpecialFile, "un fichier spécial", "a special file"},
    {MessageId::Utf16WithMark, "UTF-16 %1 avec marque d'ordre des octets (BOM)",
        "UTF-16 %1 with a byte-order mark (BOM)"},
    {MessageId::Utf16WithoutMark, "UTF-16 %1 sans marque d'ordre des octets",
        "UTF-16 %1 without a byte-order mark"},
    {MessageId::NumberOtherMark, "Le séparateur décimal ici est « %1 » ; pas de séparateur de milliers.",
        "The decimal mark here is '%1'; no thousands separators."},
    {MessageId::NumberSecondMark, "Un seul séparateur décimal.", "Only one decimal mark."},
    {MessageId::NumberSecondMarkTaken,
        "Un seul séparateur décimal (« %2 » compte) ; pas de séparateur de milliers.",
        "Only one decimal mark ('%2' counts as one); no thousands separator."},
    {MessageId::NumberMarkTaken, "« %2 » pris comme séparateur décimal, affiché « %1 ».",
        "'%2' taken as the decimal mark, shown as '%1'."},
    {MessageId::NumberNotWhole, "Un nombre entier ici : pas de séparateur décimal.",
        "A whole number here: no decimal mark."},
    {MessageId::NumberTooLarge, "Nombre trop grand.", "Too large a number."},
    {MessageId::NumberTooSmall, "Nombre trop proche de zéro : tapez 0.", "Too close to zero: type 0."},
    {MessageId::NumberNotANumber,
        "Pas un nombre : cette case prend des chiffres, un signe, « %1 » comme séparateur décimal et un "
        "exposant (e).",
        "Not a number: this box takes digits, a sign, '%1' as the decimal mark and an exponent (e)."},
    {MessageId::NumberNegative, "Pas de valeur négative ici.", "No negative value here."},
    {MessageId::NumberAboveCount, "Au plus 32767.", "At most 32767."},
    {MessageId::NumberBelowCount, "Au moins -32768.", "At least -32768."},
    {MessageId::NumberUnfinished, "« %2 » n'est pas un nombre : la case est vidée.",
        "\"%2\" is not a number: the box is now empty."},
    {MessageId::LatticeTooManySpans, "Au plus 6 travées !", "At most 6 spans!"},
    {MessageId::LatticeSpanBeyondRange,
        "%1 : portée au-delà de 40000 mm, hors du domaine courant de la méthode (valeur retenue)",
        "%1: span above 40000 mm, beyond the usual range of the method (value kept)"},
};

// Replaces each %N (N from 1 to 9) by args[N-1]; a marker without an
// argument stays as written.
QString fill(const QString& wording, const QStringList& args)
{
    // Builds the result in one left-to-right pass, so text taken from an argument is never scanned
    // again: an argument that itself contains "%1" appears as written.
    QString out;
    out.reserve(wording.size());
    for (qsizetype i = 0; i < wording.size(); ++i) {
        const QChar c = wording.at(i);
        // A '%' as the last character has no digit after it and is copied as is.
        if (c == QLatin1Char('%') && i + 1 < wording.size()) {
            // Only one character is read as the number, so "%10" is argument 1 followed by a
            // literal 0. digitValue() gives -1 for a non-digit, so "%%" copies the first '%' and
            // then examines the second.
            const int n = wording.at(i + 1).digitValue();
            // Worked case: "Sent to %1 (job %3)." with args {"LaserA", "x", "12"} gives "Sent to
            // LaserA (job 12).". An argument that no marker names is left out, and "%0", or "%5"
            // with three args, stays in the text.
            if (n >= 1 && n <= args.size()) {
                out += args.at(n - 1);
                // Skips the digit so it is not copied after the argument.
                ++i;
                continue;
            }
        }
        // Every character not consumed as a marker is copied unchanged, including a '%' followed
        // by anything that does not name an argument.
        out += c;
    }
    return out;
}

} // namespace

// Compares with 1 exactly, the value of kFrenchColumn. Every other column, kEnglishColumn (61) or
// any other language in the table, gets the English wording.
bool frenchMessages(double languageColumn)
{
    return languageColumn == 1;
}

// Searches kWordings row by row and fills the first row whose id matches. The wordings contain
// non-ASCII text such as guillemets and accents, hence fromUtf8.
QString message(MessageId id, double languageColumn, const QStringList& args)
{
    for (const Wording& w : kWordings)
        if (w.id == id)
            return fill(QString::fromUtf8(frenchMessages(languageColumn) ? w.french : w.english), args);
    // Reached only for an id that kWordings lacks: the result is an empty string, whatever the
    // arguments.
    return {};
}

// Gives the program's own wording for the disk and path errors it reports, so they follow the
// chosen language. Any other errno value falls back to the C library's strerror text, which is not
// translated.
QString systemErrorText(int error, double languageColumn)
{
    // EACCES and EPERM both read as the same permission wording. The array is static, so it is
    // built only once.
    static const std::pair<int, MessageId> kErrors[] = {{ENOSPC, MessageId::ErrorNoSpace},
        {EDQUOT, MessageId::ErrorQuota}, {EIO, MessageId::ErrorInputOutput},
        {EROFS, MessageId::ErrorReadOnly}, {EACCES, MessageId::ErrorDenied}, {EPERM, MessageId::ErrorDenied},
        {ENOENT, MessageId::ErrorNoFolder}, {ENOTDIR, MessageId::ErrorNotAFolder},
        {EFBIG, MessageId::ErrorTooLarge}, {ENAMETOOLONG, MessageId::ErrorPathTooLong}};
    // A linear search over ten pairs; the first pair whose number equals error wins.
    for (const auto& [number, id] : kErrors)
        if (number == error)
            return message(id, languageColumn);
    // strerror's text is in the locale's encoding, hence fromLocal8Bit rather than fromUtf8.
    return QString::fromLocal8Bit(std::strerror(error));
}

// Copies the five fields that a PDF attempt shares with a print attempt. job and instead keep the
// values a default-constructed PrintOutcome gives them.
PrintOutcome PrintOutcome::fromPdf(const PdfOutcome& pdf)
{
    PrintOutcome outcome;
    outcome.result = pdf.result;
    outcome.ok = pdf.ok;
    outcome.where = pdf.where;
    outcome.why = pdf.why;
    outcome.error = pdf.error;
    return outcome;
}

namespace {

// A nonzero errno value wins over the free text in why. For example, error ENOSPC gives the
// no-space wording and why is ignored, while error 0 uses why unchanged, even when it is empty.
QString reason(const QString& why, int error, double languageColumn)
{
    return error != 0 ? systemErrorText(error, languageColumn) : why;
}

// Maps a PDF outcome wording to its form for a PDF written as a fallback after printing failed:
// the "written instead" sentence or one of the "nor could" sentences.
MessageId insteadWording(MessageId pdfResult)
{
    switch (pdfResult) {
    case MessageId::WrittenToPdf:
        return MessageId::PdfWrittenInstead;
    case MessageId::PdfFolderNotWritable:
        return MessageId::PdfFolderNotWritableInstead;
    case MessageId::NoFreePdfName:
        return MessageId::NoFreePdfNameInstead;
    case MessageId::PdfCurrentFolderUnnamed:
        return MessageId::PdfCurrentFolderUnnamedInstead;
    // Any other id, PdfNotWritten included, gets the not-written form, so a result without its own
    // counterpart still reads as a failure.
    default:
        return MessageId::PdfNotWrittenInstead;
    }
}

} // namespace

// Words a print outcome as one string: the main wording, then, when a PDF fallback was tried, a
// space and the fallback's wording.
QString printOutcomeMessage(const PrintOutcome& outcome, double languageColumn)
{
    // All three arguments are built every time in a fixed order: %1 the shown path, %2 the reason,
    // %3 the job number. Each wording uses only the markers it needs. PrintJobCanceled with where
    // shown as LaserA and job 12 reads "Job 12 on LaserA was canceled.", while Printed uses %1
    // alone.
    QString told = message(outcome.result, languageColumn,
        {shownPath(outcome.where, languageColumn), reason(outcome.why, outcome.error, languageColumn),
            QString::number(outcome.job)});
    // instead holds the PDF attempt made after the print failed. When it is empty, the main
    // wording stands alone.
    if (outcome.instead) {
        const PdfOutcome& pdf = *outcome.instead;
        // The fallback wording gets only %1 and %2, its own path and reason. NotPrinted followed
        // by a written PDF reads "Not printed on LaserA: <reason> The report was written to
        // <path>".
        told += QLatin1Char(' ')
            + message(insteadWording(pdf.result), languageColumn,
                {shownPath(pdf.where, languageColumn), reason(pdf.why, pdf.error, languageColumn)});
    }
    return told;
}
