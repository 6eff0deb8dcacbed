/*
 * Holds the lattice input window's tables and the helpers it calls, all working on a Module1
 * record only. The span table lists L1 to L6 as member pointers. The span warning and the
 * "Suivant" rule in rules.cpp index it by span number, and the input copy walks it whole. The
 * bindings store box values in the record. The warnings then read that record, so they reflect
 * whatever the bindings last stored.
 */
#include "input.h"

#include "core/captions.h"
#include "core/messages.h"
#include "core/program_state.h"

#include <QStringList>

// Order matters: entry i is span L(i+1), and latticeSpanWarning names an entry by i + 1.
double Module1::*const kLatticeSpans[kLatticeMaxSpans] = {&Module1::dblSpanL1, &Module1::dblSpanL2,
    &Module1::dblSpanL3, &Module1::dblSpanL4, &Module1::dblSpanL5, &Module1::dblSpanL6};

// Every box stores its number as typed (no unit change) and 0 when emptied;
// the count n stores 0 as well for a count out of the 16-bit range.
const ValueBindings kForm11ValueBoxes = {
    ValueBinding("Text1").count(&Module1::intSpansInFire),
    ValueBinding("Text2").into(&Module1::dblRoofLoad),
    ValueBinding("Text4").into(&Module1::dblStiffnessK1),
    ValueBinding("Text5").into(&Module1::dblStiffnessK2),
    ValueBinding("Text6").into(&Module1::dblSpanL1),
    ValueBinding("Text7").into(&Module1::dblSpanL2),
    ValueBinding("Text8").into(&Module1::dblSpanL3),
    ValueBinding("Text9").into(&Module1::dblSpanL4),
    ValueBinding("Text10").into(&Module1::dblSpanL5),
    ValueBinding("Text11").into(&Module1::dblSpanL6),
};

void takeLatticeInputs(Module1& to, const Module1& from)
{
    for (Integer Module1::*choice : {&Module1::intWallPerpendicular, &Module1::intWallParallel,
             &Module1::intFireMiddle, &Module1::intFireEnd, &Module1::intSpansInFire,
             &Module1::intInputPictureMiddle, &Module1::intInputPictureEnd})
        to.*choice = from.*choice;
    for (double Module1::*value : {&Module1::dblRoofLoad, &Module1::dblStiffnessK1, &Module1::dblStiffnessK2})
        to.*value = from.*value;
    // All six spans are copied whatever the count, so spans beyond n travel with the record too.
    for (double Module1::*span : kLatticeSpans)
        to.*span = from.*span;
}

int latticeSpanRowsFor(Integer count)
{
    // Example: 4 gives 4 rows, while 0, a negative count or 7 gives 0. A count past the maximum
    // therefore hides every row rather than showing six.
    return count >= 1 && count <= kLatticeMaxSpans ? count : 0;
}

QString latticeSpanWarning(const Module1& m, double languageColumn)
{
    QStringList over;
    // Only spans in shown rows are checked. With n = 2, L1 = 45000 and L3 = 50000, the text names
    // "L1" alone.
    const int rows = latticeSpanRowsFor(m.intSpansInFire);
    for (int i = 0; i < rows; ++i)
        if (m.*kLatticeSpans[i] > kLatticeSpanLimit)
            over.append(QStringLiteral("L%1").arg(i + 1));
    if (over.isEmpty())
        return {};
    // The names joined as "L1, L3" fill the message's single argument.
    return message(MessageId::LatticeSpanBeyondRange, languageColumn, {over.join(QStringLiteral(", "))});
}

QString latticeCountWarning(const Module1& m, double languageColumn)
{
    // Negative counts stay silent too; only a count above 6 warns.
    if (m.intSpansInFire <= kLatticeMaxSpans)
        return {};
    return message(MessageId::LatticeTooManySpans, languageColumn);
}
