#pragma once
// The program's own messages, those that are not texts of the translation
// table: what a printout became, why the design guide did not open, why a
// table cannot serve a window, and the like. Each has a French and an English
// wording: French for language column 1, English for every other column (the
// column of the record when no language has been chosen yet is 0).

#include <QString>
#include <QStringList>

#include <optional>

enum class MessageId {
    // No finite result, in the words of each path: solid-web frames, lattice
    // girders, the single portal frame.
    NoResult,
    NoResultLattice,
    NoResultSingleFrame,
    // Design-guide opener. %1 the folder; %1 the program, %2 its exit code.
    GuideMissing,
    GuideNotStarted,
    GuideOpenerFailed,
    GuideOpenerCrashed,
    // Printing. %1 printer, file or folder; %2 why; %3 the print job's number.
    PrintSending, // while the print service has not answered yet
    SentToPrinter,
    SentPrinterPaused,
    Printed,
    NotPrinted,
    PrintRefused,
    PrintServiceSilent,
    PrintJobAborted,
    PrintJobCanceled,
    PrintJobHeld, // %2 why, one of the three below
    PrintPrinterFailed, // %2 the printer's own message
    PrintServiceDown,
    PrintConnectionLost, // before the scheduler took a job
    PrintConnectionLostWithJob, // the scheduler has job %3, which may still print
    PrintNotReceived,
    PrintAnsweredLate,
    ReportNotLaidOut,
    // Why a job is held; what a printer that gave no reason is said to give.
    HeldForPassword,
    HeldAfterError,
    HeldUntilReleased,
    NoReasonGiven,
    PrintConnectionBroke, // why a document was not received whole
    // No printer: a PDF instead. %1 the PDF or folder; %2 why.
    WrittenToPdf,
    PdfFolderNotWritable,
    PdfNotWritten,
    NoFreePdfName,
    PdfCurrentFolderUnnamed, // the system cannot name the current folder
    // The PDF written after the printer could not take the report, the
    // sentence after the printer's. %1 the PDF or folder; %2 why.
    PdfWrittenInstead,
    PdfFolderNotWritableInstead,
    PdfNotWrittenInstead,
    NoFreePdfNameInstead,
    PdfCurrentFolderUnnamedInstead,
    // Why a file could not be written, for the system's error numbers a
    // user meets; others keep the system's own text.
    ErrorNoSpace,
    ErrorQuota,
    ErrorInputOutput,
    ErrorReadOnly,
    ErrorDenied,
    ErrorNoFolder,
    ErrorNotAFolder,
    ErrorTooLarge,
    ErrorPathTooLong,
    // Drawing the pages.
    NothingToPrintOn,
    PageRefused,
    PrintNotStarted,
    PrintNotFinished,
    MissingPicture, // %1 the picture file
    PathNotUtf8, // %1 a path through a folder whose name is not UTF-8, as shown
    // Translation table. %1 the file; %2 why, line count or language; %3 the
    // window or printout; %4 the line count needed.
    TableMissing,
    TableUnreadable,
    TableNoHeader,
    TableTooShort,
    TableWithoutLanguage,
    TableWithoutLineEnds, // %2 the byte count
    TableUtf16, // %2 the encoding, one of the two below
    // Section tables. %1 the file; %2 why, section count or section name.
    SectionTableMissing,
    SectionTableUnreadable,
    SectionTableUtf16, // %2 the encoding, one of the two below
    SectionTableEndsInHeader,
    SectionTableWithoutEnd,
    SectionGone,
    SectionTableWithoutSections, // %2 the line of the END record
    // A section that cannot be used. %1 the section, %2 its record, %3 its
    // line, %4 the file, %5 why (one of the field faults below).
    SectionUnusable,
    // Field faults: %1 the field as SectionField gives it, %2 the field's text.
    SectionFieldOutOfRange,
    SectionFieldBlank,
    SectionFieldNotANumber,
    SectionFieldNotAboveZero,
    SectionFieldNegative,
    // A field of a section record. %1 its name; %2 and %3 its first and last column.
    SectionField,
    SectionFieldHeight,
    SectionFieldFlangeWidth,
    SectionFieldWebThickness,
    SectionFieldFlangeThickness,
    SectionFieldRootRadius,
    SectionFieldInertia,
    // Reasons given after a file name.
    IsAFolder,
    DoesNotExist,
    LinkToNothing,
    NotARegularFile, // %1 what it is: one of the kinds below
    LargerThanAnyTable, // %1 the largest size read, in MB
    // Kinds of path that are not regular files.
    KindFolder,
    KindNamedPipe,
    KindDevice,
    KindSocket,
    KindSpecialFile,
    // A table's encoding that the program does not read. %1 "LE" or "BE".
    Utf16WithMark,
    Utf16WithoutMark,
    // Why a number box refused a keystroke or a paste, or what it changed.
    // %1 the desktop's decimal mark; %2 the other mark, taken as one too.
    NumberOtherMark,
    NumberSecondMark,
    NumberSecondMarkTaken, // the other mark is a decimal mark as well
    NumberMarkTaken, // the other mark was taken and is shown as the desktop's
    NumberNotWhole,
    NumberTooLarge,
    NumberTooSmall,
    NumberNotANumber,
    NumberNegative,
    NumberAboveCount,
    NumberBelowCount,
    NumberUnfinished, // a box left with no number; %2 its text, now emptied
    // Lattice input window.
    LatticeTooManySpans,
    LatticeSpanBeyondRange, // %1 the spans, as "L2, L5"
};
// The last of the ids above; a new id goes before it or takes its place here.
constexpr MessageId kLastMessageId = MessageId::LatticeSpanBeyondRange;

// True for the French wording: language column 1 exactly.
bool frenchMessages(double languageColumn);

// The message in the language of `languageColumn`, each %N replaced by
// args[N-1]; a wording may leave out an argument the other one names.
QString message(MessageId id, double languageColumn, const QStringList& args = {});

// Why a file operation failed, in the language of `languageColumn`, for a
// system error number (errno).
QString systemErrorText(int error, double languageColumn);

// A PDF written for a report: where it went, or why it was not written.
struct PdfOutcome {
    // WrittenToPdf, PdfFolderNotWritable, PdfNotWritten, NoFreePdfName or
    // PdfCurrentFolderUnnamed.
    MessageId result = MessageId::PdfNotWritten;
    bool ok = false;
    QString where; // full path of the PDF written, or the folder tried
    QString why; // why it failed: a message of ours or the system's own text
    int error = 0; // or the system's error number, worded in the user's language
};

// What became of a printout: what the print service answered, or the PDF
// written when there is no printer; and, when the printer could not take the
// report, the PDF written in its place.
struct PrintOutcome {
    // The print service's part: PrintSending, SentToPrinter,
    // SentPrinterPaused, Printed, NotPrinted, PrintRefused,
    // PrintServiceSilent, PrintJobAborted, PrintJobCanceled, PrintJobHeld,
    // PrintPrinterFailed, PrintServiceDown, PrintConnectionLost, PrintConnectionLostWithJob,
    // PrintNotReceived, PrintAnsweredLate, ReportNotLaidOut; or, without a printer, one of PdfOutcome's
    // results.
    MessageId result = MessageId::NotPrinted;
    bool ok = false; // false: the window shows it as a warning
    bool final = true; // false while the job may still change
    QString where; // printer name, full path of the PDF written, or the folder tried
    QString why; // why it failed: a message of ours, the print service's or the system's own text
    int error = 0; // the system's error number, worded in the user's language instead of `why`
    int job = 0; // the print job's number
    std::optional<PdfOutcome> instead; // the PDF written because the printer could not take it

    // Without a printer: the PDF is the outcome.
    static PrintOutcome fromPdf(const PdfOutcome& pdf);
};

// The outcome as the report windows show it.
QString printOutcomeMessage(const PrintOutcome& outcome, double languageColumn);
