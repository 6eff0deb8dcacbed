#pragma once
// The single portal frame check: H/L with its risk verdict and the
// column-head displacement. No widgets; the record comes in as a parameter.

#include "core/program_state.h"

#include <QLocale>
#include <QString>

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
