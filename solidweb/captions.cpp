/*
 * Binds the controls of the solid-web windows and of their printout to lines of the translation
 * table, and reads the printout's texts in the record's language. Each entry pairs a control name
 * with a table line, and some entries carry a third number. The Form2, Form3 and Form4 tables
 * serve the windows. The two print lists feed readSolidWebReportTexts, which stores the printout's
 * lines by name together with the introduction texts.
 */
#include "captions.h"

#include "core/program_state.h"
#include "core/translations.h"
#include "solidweb/cases.h"

// Two controls may share one line, as each lblProfile pair does, so both show the same caption.
const CaptionList kForm2CaptionList = {
    {"Label1", 2},
    {"Label2", 3},
    {"Label5", 4},
    {"fraProfile", 5},
    {"Frame1", 5},
    {"lblProfile(5)", 6},
    {"lblProfile(33)", 6},
    {"lblProfile(6)", 7},
    {"lblProfile(32)", 7},
    {"lblProfile(7)", 8},
    {"lblProfile(31)", 8},
    {"lblProfile(8)", 9},
    {"lblProfile(30)", 9},
    {"lblProfile(9)", 10},
    {"lblProfile(28)", 10},
    {"lblProfile(10)", 11},
    {"lblProfile(29)", 11},
    {"lblProfile(11)", 12},
    {"lblProfile(27)", 12},
    {"Label12", 13},
    {"Label18", 13},
    {"Check2", 14},
    {"Check1", 15},
    {"Option1", 16},
    {"Option2", 17},
    {"Label3", 18},
    {"lblHeight", 19},
    {"Label6", 20},
    {"Label11", 21},
    {"Label19", 22},
    {"Label10", 23},
    {"Label13", 24},
    {"Label20", 25},
    // line 26 carries nothing this window shows
    {"Label14", 27, 2},
    {"cmdNext", 29},
    {"cmdMainmenu", 30},
    {"cmdQuit", 31},
};
const CaptionTable kForm2Captions = {"Form2", "the solid-web input window", kForm2CaptionList, true};

const CaptionList kForm3CaptionList = {
    {"Label1", 35},
    {"Label2", 36},
    {"Label3", 37},
    {"Label4", 38},
    {"Label15", 39},
    {"Label5", 40},
    {"Label6", 41},
    {"Label8", 42},
    {"Label11", 43},
    {"Label16", 44},
    {"Label13", 45},
    {"Label14", 46},
    {"Command1", 47},
    {"Command2", 48},
    {"Command3", 49},
};
const CaptionTable kForm3Captions = {"Form3", "the solid-web results window", kForm3CaptionList};

// The first two lines are given by named line constants rather than literal numbers.
const CaptionList kForm4CaptionList = {
    {"Label45", kForm3ParallelMessageLine, 2},
    {"Label46", kForm3SteepRoofLine},
    {"Label2", 54},
    {"Label1", 55},
    {"Label5", 56},
    {"Label7", 57},
    {"Label6", 58},
    {"Label8", 59},
    {"Label18", 64},
    {"Label19", 65},
    {"Label22", 66},
    {"Label23", 67},
    {"Label24", 68},
    {"Label3", 69},
    {"Label27", 70},
    {"Label28", 71},
    {"Label29", 72},
    {"Label4", 73},
    {"Label25", 74},
    {"Label39(0)", 75},
    {"Label39(1)", 75},
    {"Label40(0)", 76},
    {"Label40(1)", 76},
    {"Label41", 77},
    {"Label26", 78},
    {"Label44", 79},
    {"Command2", 80},
    {"Command4", 81},
    {"Command3", 82},
    {"Command1", 83},
};
const CaptionTable kForm4Captions = {"Form4", "the report window", kForm4CaptionList};

const CaptionList kForm4PrintCaptionList = {
    {"Sections", 103, 2},
    {"FireSituation", 105, 2},
    {"Geometry", 107},
    {"Span", 108},
    {"Height", 109},
    {"Rise", 110},
    // lines 111 and 112 are kept free
    {"Slope", 113, 2},
    {"StiffnessRatio", 115},
    {"Stiffnesses", 116},
};
// Kept apart from the print list so that the table only has to reach these later lines when
// results are actually printed.
const CaptionList kForm4PrintResultsCaptionList = {
    {"Displacements", 117},
    {"PullForce", 118},
};

QString readSolidWebReportTexts(const Module1& m, SolidWebReportTexts* out)
{
    const double column = m.dblLanguageColumn;
    // The lines of the results are only printed, and so only needed, with results.
    const bool results = solidWebCase(m) == SolidWebCase::Computed;
    const LanguesRead read
        = readLanguesFor(lastLineOf(results ? kForm4PrintResultsCaptionList : kForm4PrintCaptionList),
            QStringLiteral("printing the solid-web report"));
    if (!read.ok())
        return read.error;
    // Cleared first so that lines from an earlier call never mix with this one.
    out->lines.clear();
    auto take = [&](CaptionList list) {
        for (const Caption& c : list)
            out->lines.insert(QString::fromLatin1(c.control), captionText(read.table, c, column));
    };
    take(kForm4PrintCaptionList);
    if (results)
        take(kForm4PrintResultsCaptionList);
    // The introduction is read with the same language column, and its result becomes this call's
    // result.
    return readIntroductionTexts(column, m, &out->intro);
}
