#pragma once
// The cases of the solid-web path, decided from the record alone: which case
// the results window, the report window and the printout show, and what the
// results window shows of it.

#include <QString>

#include <vector>

class Langues;
struct Module1;

// Above this roof slope (strictly) no results are shown.
constexpr double kSteepRoofSlope = 10; // %

// The compartment layout fits the position: an end compartment has cold
// spans on one side at most, a middle one on both sides.
bool solidWebLayoutFits(const Module1& record);

// The roof is steeper than the method covers.
bool solidWebSteepRoof(const Module1& record);

// Where the compartment in fire stands; the middle is tested first.
enum class FirePosition { Middle, End, None };
FirePosition firePosition(const Module1& record);

// What the report window and the printout show: no calculation (fire wall
// parallel to the frames), no results (steep roof), or the results.
enum class SolidWebCase { Parallel, Steep, Computed, None };
SolidWebCase solidWebCase(const Module1& record);

// A result box of the results window and the record value it shows rounded.
struct SolidWebResultBox {
    const char* control;
    double Module1::*value;
};

// What the results window `Form3` shows of a case beyond its state as built:
// the compartment layout first, then the parallel wall, then the position
// and the roof slope. Controls are named by their objectName.
struct SolidWebResultsView {
    // The message over the sketches: `messageLines` table lines from
    // `messageLine` (0: none), or a text shown as written.
    int messageLine = 0;
    int messageLines = 1;
    const char* fixedMessage = nullptr;
    int lastLine = 0; // the last table line the case reads besides the window's own (0: none)
    bool guideButton = false; // the design-guide button shows its table text
    bool resultArea = true; // false: the whole result area is hidden under the message
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
    // The sketch shown beside the results, and its picture file; none under a message.
    const char* sketch = nullptr;
    const char* sketchFile = nullptr;
    // The boxes filled after the calculation, also when the message hides
    // them; none: nothing is computed.
    std::vector<SolidWebResultBox> boxes;

    // The message in the table's language `column`; empty when there is none.
    QString message(const Langues& table, double column) const;
};
SolidWebResultsView solidWebResultsView(const Module1& record);
