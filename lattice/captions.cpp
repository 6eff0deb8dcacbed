/*
 * Tables tying each control of the lattice input, results and report windows to its line of the
 * translation table, plus the readers that turn them into report texts. The report window's own
 * captions, the captions it takes from other windows' tables and one position caption chosen by
 * the record are read in one pass into a hash keyed by control name. The printout's title and K
 * captions are read separately through closedWindowTexts in the record's column.
 */
#include "captions.h"

#include "core/translations.h"
#include "solidweb/captions.h"

#include <algorithm>

const CaptionList kForm11CaptionList = {
    {"Label1(0)", 127},
    {"Label1(1)", 128},
    {"Label14(0)", 129},
    {"Check2", 131},
    {"Check1", 132},
    {"Option1", 133},
    {"Option2", 134},
    {"Label4", 135, 2},
    {"Command1", 137},
    {"Label2(0)", 138},
    {"Label3(1)", 139},
    {"Command2", 140},
    {"Command3", 141},
    {"Command4", 142},
};
const CaptionTable kForm11Captions = {"Form11", "the lattice input window", kForm11CaptionList};

const CaptionList kForm12CaptionList = {
    {"Label1", 143},
    {"Label2", 144},
    {"Label4", 145},
    {"Label3", 146},
    {"Label8", 147, 2},
    {"Label11", 149},
    {"Label16", 150},
    {"Command3", 151},
    {"Command2", 152},
    {"Command1", 153},
};
const CaptionTable kForm12Captions = {"Form12", "the lattice results window", kForm12CaptionList};

const CaptionList kForm13CaptionList = {
    {"Command2", 152},
    {"Command3", 153},
    {"Command1", 154},
    {"Command4", 155},
    {"Label1", 156},
    {"Label19(1)", 157},
};
const CaptionTable kForm13Captions = {"Form13", "the lattice report window", kForm13CaptionList};

const TakenCaptionList kForm13TakenCaptions = {
    {"Label2(1)", kForm12Captions, "Command3"},
    {"Label4(0)", kForm12Captions, "Label1"},
    {"Label2(0)", kForm12Captions, "Label2"},
    {"Label4(1)", kForm12Captions, "Label4"},
    {"Label3(1)", kForm12Captions, "Label3"},
    {"Label8(1)", kForm12Captions, "Label8"},
    {"Label11", kForm12Captions, "Label11"},
    {"Label3(0)", kForm10Captions, "Check2"},
    {"Label5(0)", kForm11Captions, "Label1(1)"},
    {"Label6(0)", kForm11Captions, "Check1"},
};

// Both fill Label7(0); latticePositionCaption picks at most one of them.
const TakenCaption kForm13MiddleCaption = {"Label7(0)", kForm11Captions, "Option1"};
const TakenCaption kForm13EndCaption = {"Label7(0)", kForm11Captions, "Option2"};

// Middle is tested first, as in CalculateLatticeResults.
const TakenCaption* latticePositionCaption(const Module1& m)
{
    if (m.intFireMiddle == 1)
        return &kForm13MiddleCaption;
    if (m.intFireEnd == 1)
        return &kForm13EndCaption;
    return nullptr;
}

QString latticeReportWindowTexts(double column, const Module1& m, QHash<QString, QString>* out)
{
    // Both position captions count toward the highest line, so one read serves whichever one the
    // record selects.
    const int last = std::max({lastLineOf(kForm13Captions), lastLineOf(kForm13TakenCaptions),
        lastLineOf({kForm13MiddleCaption, kForm13EndCaption})});
    const LanguesRead read = readLanguesFor(last, QString::fromUtf8(kForm13Captions.what));
    if (!read.ok())
        return read.error;
    // The hash is cleared only after a good read, so on error it keeps its earlier content.
    out->clear();
    for (const Caption& c : kForm13CaptionList)
        out->insert(QString::fromLatin1(c.control), captionText(read.table, c, column));
    for (const TakenCaption& t : kForm13TakenCaptions)
        out->insert(QString::fromLatin1(t.control), captionText(read.table, takenCaption(t), column));
    if (const TakenCaption* position = latticePositionCaption(m))
        out->insert(
            QString::fromLatin1(position->control), captionText(read.table, takenCaption(*position), column));
    // The K captions come from the record, as Form11::load stored them in its column, not from
    // this read.
    out->insert(QStringLiteral("Label8(0)"), m.strCaptionK1);
    out->insert(QStringLiteral("Label9(0)"), m.strCaptionK2);
    return {};
}

QString readLatticeReportTexts(const Module1& m, LatticeReportTexts* out)
{
    const double column = m.dblLanguageColumn;
    // The introduction texts are read first, and their error returns before the rest is tried.
    QString error = readIntroductionTexts(column, m, &out->intro);
    if (!error.isEmpty())
        return error;
    // The printout's title is the solid-web report window's; the K captions
    // are the input window's.
    const TakenCaptionList printed = {{"Title", kForm4Captions, "Label2"},
        {"K1", kForm11Captions, "Label2(0)"}, {"K2", kForm11Captions, "Label3(1)"}};
    // Unlike the report window, the printout reads the K captions afresh from the input window's
    // table; each text is keyed by the first field of its entry.
    const auto taken = closedWindowTexts(
        printed, column, &error, QStringLiteral("the title and input captions of the lattice report"));
    if (!error.isEmpty())
        return error;
    out->title = taken.value(QStringLiteral("Title"));
    out->captionK1 = taken.value(QStringLiteral("K1"));
    out->captionK2 = taken.value(QStringLiteral("K2"));
    return {};
}
