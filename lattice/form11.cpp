#include "form11.h"

#include "core/captions.h"
#include "core/messages.h"
#include "core/translations.h"
#include "core/program_state.h"
#include "shell/forms.h"

#include <QLabel>
#include <QPushButton>

Form11::Form11()
    : Window(kName, 15270, 10260)
{
    auto* heading = makeLabel(this, "Label1(0)", 2880, 120, 9495, 615,
                              QStringLiteral("Entrez les différents paramètres suivants"),
                              designFont("Arial Black", 18, true, true));
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    makeLabel(this, "lblNotAvailable", 2160, 1560, 10000, 615,
              message(MessageId::LatticeNotAvailable, module1().dblLanguageColumn));
    auto* back = makeButton(this, "Command3", 13320, 5760, 1575, 615, QStringLiteral("Précédent"));
    connect(back, &QPushButton::clicked, this, &Form11::Command3_Click);
    auto* quit = makeButton(this, "Command4", 13320, 6600, 1575, 615, QStringLiteral("Quitter"));
    connect(quit, &QPushButton::clicked, this, &Form11::Command4_Click);
}

QString Form11::load()
{
    const LanguesRead read = readLanguesFor(142, QStringLiteral("the lattice input window"));
    if (!read.ok())
        return read.error;
    applyCaptions(read.table, {{"Label1(0)", 127}, {"Command3", 141}, {"Command4", 142}},
                  module1().dblLanguageColumn);
    return {};
}

void Form11::Command3_Click()
{
    openWindow<Form10>();
    close();
}

void Form11::Command4_Click()
{
    endProgram();
}
