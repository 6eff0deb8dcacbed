#pragma once
// The single portal frame check: H/L with its risk verdict and the
// column-head displacement. No widgets; the record comes in as a parameter.

#include "core/program_state.h"
#include "core/valuebox.h"

#include <QLocale>
#include <QString>

// Above these (strictly) the method is outside its range and the window warns;
// the value is still used.
inline constexpr double kSingleFrameSpanLimit = 30000; // mm
inline constexpr double kSingleFrameHeightLimit = 12500; // mm
// From this ratio H/L on (the unrounded ratio) the frame is at risk.
inline constexpr double kSingleFrameRiskRatio = 0.4;

struct SingleFrameCheck {
    bool computed = false; // both L and H are non-zero
    double ratio = 0; // H / L, unrounded
    // The figures are numbers, so there is a verdict: the ratio is finite and,
    // without risk, so is the displacement.
    bool verdict = false;
    bool risk = false; // verdict given and ratio >= 0.4
    double displacement = 0; // mm; only meaningful without risk
    // Computed, but a figure the verdict rests on is not a finite number (a
    // ratio or a displacement that overflows): no figure means anything then,
    // so both show "/", there is no verdict, and the window and the printout
    // say that these inputs give no result.
    bool noResult() const;
};

// L and H in mm.
struct SingleFrameInputs {
    double spanMm = 0;
    double heightMm = 0;
};
SingleFrameCheck checkSingleFrame(const SingleFrameInputs& in);
// Reads `dblSpanLength` (L) and `dblPortalHeight` (H), both in mm.
SingleFrameCheck checkSingleFrame(const Module1& m);

// The texts the window shows: H/L rounded to 3 decimals (half to even), and
// d = L x 5 / 1000 unrounded, or "/" when there is a risk; both "/" when there
// is no result.
QString ratioText(const SingleFrameCheck& check, const QLocale& locale = QLocale());
QString displacementText(const SingleFrameCheck& check, const QLocale& locale = QLocale());

// The two value boxes of the single portal frame window `Form17`: L and H in
// mm. A text that is not a number yet counts as an emptied box, so no result
// outlives the inputs it came from.
extern const ValueBindings kForm17ValueBoxes;

// L and H as the texts of the two boxes give them, by the boxes' bindings: a
// box that counts as emptied gives 0. The window checks and prints these, so
// its figures and its paper follow its boxes even when another path has
// written the record's span and height since.
SingleFrameInputs singleFrameInputs(const QString& spanText, const QString& heightText);
