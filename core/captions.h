#pragma once
// Which line of the translation table gives which control its text. Each
// window has one caption table beside its path; the window applies it when it
// opens (Window::applyCaptions), and a closed window's texts are read from the
// same table without creating the window (closedWindowTexts).
//
// Every window's table is named kFormNCaptions and its list kFormNCaptionList.
//
// Usage:
//     const CaptionList kForm3CaptionList = {{"Label1", 35}, {"Label8", 147, 2}};
//     const CaptionTable kForm3Captions = {"Form3", "the solid-web results window",
//                                          kForm3CaptionList};
//     // in Form3::load():  const LanguesRead read = loadCaptions(kForm3Captions, column);
//     // elsewhere, window closed:
//     //     closedWindowTexts(kForm3Captions, column, &error).value("Label1")

#include "core/translations.h"

#include <QHash>
#include <QString>
#include <initializer_list>

struct Module1;

// The two reference columns of the translation table.
constexpr double kFrenchColumn = 1;
constexpr double kEnglishColumn = 61;

// One caption: the control's objectName (the window's own name sets its
// title) and the first of `count` lines whose translated texts are joined to
// make its text. Lines are absolute: the header line is line 1 of a normal
// table.
struct Caption {
    const char* control;
    int line;
    int count = 1;
};

using CaptionList = std::initializer_list<Caption>;

// A window's caption list with what names the window.
struct CaptionTable {
    const char* window; // the window's objectName
    const char* what; // how messages name the window ("the solid-web results window")
    const CaptionList& captions;
    // The window counts its lines from the header line, which may stand lower
    // than line 1; every line of the list then moves down with it.
    bool fromHeader = false;
};

// The translated (joined) text of one caption, its lines moved by `shift`.
QString captionText(const Langues& table, const Caption& caption, double column, int shift = 0);

// The highest line a caption list reads (header on line 1).
int lastLineOf(CaptionList captions);
int lastLineOf(const CaptionTable& captions);

// How far the lines of `captions` move in `table` (0 unless counted from a
// header that stands below line 1).
int lineShift(const Langues& table, const CaptionTable& captions);

// Reads the program's table for a caption table: its header when the lines
// count from it, and every line the list reads.
LanguesRead readLanguesFor(const CaptionTable& captions);

// The texts a closed window would show now, keyed by control name. Reads the
// program's table; `error` is set (and the map empty) when the table cannot
// serve the list.
QHash<QString, QString> closedWindowTexts(const CaptionTable& captions, double column, QString* error);
QHash<QString, QString> closedWindowTexts(
    CaptionList captions, double column, QString* error, const QString& windowName);

// A caption one window takes from another's table: its own control shows the
// text that the owner's control would show now. The owner's entry is found by
// its control name, so the line stands only in the owner's table. Owners count
// their lines from line 1.
//
//     const TakenCaption kTitle = {"Label2(1)", kForm12Captions, "Command3"};
//     captionText(table, takenCaption(kTitle), column)
struct TakenCaption {
    const char* control; // the taking window's control
    const CaptionTable& owner;
    const char* ownerControl;
};
using TakenCaptionList = std::initializer_list<TakenCaption>;

// The entry of `control` in a window's caption table. A table without it is
// a fault of the program: the run stops with both names.
const Caption& captionOf(const CaptionTable& captions, const char* control);
// The caption of a taken text: the taking control with the owner's lines.
Caption takenCaption(const TakenCaption& taken);
// The highest line a list of taken captions reads.
int lastLineOf(TakenCaptionList taken);
// The texts the owners, closed, would show now in the taken captions, keyed
// by the taking controls' names. Reads the program's table; `error` is set
// (and the map empty) when it cannot serve the list, naming `forWhat`.
QHash<QString, QString> closedWindowTexts(
    TakenCaptionList taken, double column, QString* error, const QString& forWhat);

// Introduction window `Form9`.
extern const CaptionList kForm9CaptionList;
extern const CaptionTable kForm9Captions;
// Structure-type window `Form10`.
extern const CaptionList kForm10CaptionList;
extern const CaptionTable kForm10Captions;

// Lines of the introduction that are not captions: the three scope notes.
constexpr int kScopeNote1Line = 179;
constexpr int kScopeNote2Line = 180;
constexpr int kScopeNote3Line = 181;

// Texts that section 1 of every printout reprints, as the introduction and
// structure-type windows would show them now (both are closed while a report
// prints), and the three scope notes of the record.
struct IntroductionTexts {
    QHash<QString, QString> introduction; // by control name of the introduction window
    QHash<QString, QString> structureTypes; // by control name of the structure-type window
    QString scopeNote1, scopeNote2, scopeNote3;

    QString intro(const char* control) const;
    QString structureType(const QString& control) const;
};

// Reads those texts in `column` without creating either window: a report
// window gathers them before it asks for its printout. Returns an error
// message (the table cannot serve them) or an empty string.
QString readIntroductionTexts(double column, const Module1& record, IntroductionTexts* out);
