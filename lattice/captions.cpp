#include "captions.h"

#include "core/translations.h"

#include <algorithm>

const CaptionList kForm11Captions = {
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
const CaptionTable kForm11CaptionTable = {"Form11", "the lattice input window", kForm11Captions};

const CaptionList kForm12Captions = {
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
const CaptionTable kForm12CaptionTable = {"Form12", "the lattice results window", kForm12Captions};

const CaptionList kForm13Captions = {
    {"Command2", 152},
    {"Command3", 153},
    {"Command1", 154},
    {"Command4", 155},
    {"Label1", 156},
    {"Label19(1)", 157},
};

const CaptionList kForm13TakenCaptions = {
    {"Label2(1)", 151}, // results window, Command3
    {"Label4(0)", 143}, // results window, Label1
    {"Label2(0)", 144}, // results window, Label2
    {"Label4(1)", 145}, // results window, Label4
    {"Label3(1)", 146}, // results window, Label3
    {"Label8(1)", 147, 2}, // results window, Label8
    {"Label11", 149}, // results window, Label11
    {"Label3(0)", 124, 2}, // structure-type window, Check2
    {"Label5(0)", 128}, // input window, Label1(1)
    {"Label6(0)", 132}, // input window, Check1
};

const Caption kForm13MiddleCaption = {"Label7(0)", 133}; // input window, Option1
const Caption kForm13EndCaption = {"Label7(0)", 134}; // input window, Option2

const Caption* latticePositionCaption(const Module1& m)
{
    if (m.intFireMiddle == 1)
        return &kForm13MiddleCaption;
    if (m.intFireEnd == 1)
        return &kForm13EndCaption;
    return nullptr;
}

const CaptionList kForm4TitleCaptions = {{"Label2", 54}};

QString latticeReportWindowTexts(double column, const Module1& m, QHash<QString, QString>* out)
{
    const int last
        = std::max({lastLineOf(kForm13Captions), lastLineOf(kForm13TakenCaptions), kForm13EndCaption.line});
    const LanguesRead read = readLanguesFor(last, QStringLiteral("the lattice report window"));
    if (!read.ok())
        return read.error;
    out->clear();
    for (CaptionList list : {kForm13Captions, kForm13TakenCaptions})
        for (const Caption& c : list)
            out->insert(QString::fromLatin1(c.control), captionText(read.table, c, column));
    if (const Caption* position = latticePositionCaption(m))
        out->insert(QString::fromLatin1(position->control), captionText(read.table, *position, column));
    out->insert(QStringLiteral("Label8(0)"), m.strCaptionK1);
    out->insert(QStringLiteral("Label9(0)"), m.strCaptionK2);
    return {};
}
