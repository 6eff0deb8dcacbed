#include "form13.h"

#include "form12.h"

#include "core/captions.h"
#include "core/program_state.h"
#include "shell/controls.h"

#include <QLabel>
#include <QPushButton>

Form13::Form13()
    : Window(kName, 15240, 10845)
{
    setWindowFlag(Qt::Dialog);
    buildControls(this,
        {
            {"lblNotYet", ControlKind::Label, 1200, 3600, 12840, 1200, "", {"MS Sans Serif", 12},
                kCentred | kWrap, kInWindow},
            {"Command2", ControlKind::Button, 4800, 9600, 2055, 495, "Précédent", kStdFont, kPlain,
                kInWindow},
            {"Command3", ControlKind::Button, 8400, 9600, 2055, 495, "Quitter", kStdFont, kPlain, kInWindow},
        },
        designFont("MS Sans Serif", 8.25));
    connect(control<QPushButton>(this, "Command2"), &QPushButton::clicked, this, [this] {
        close();
        openWindow<Form12>();
    });
    connect(control<QPushButton>(this, "Command3"), &QPushButton::clicked, this, [] { endProgram(); });
}

QString Form13::load()
{
    const bool french = module1().dblLanguageColumn == kFrenchColumn;
    control<QLabel>(this, "lblNotYet")
        ->setText(french ? QStringLiteral("La fenêtre du rapport viendra dans la prochaine version.")
                         : QStringLiteral("The report window comes in the next version."));
    if (!french) {
        control<QPushButton>(this, "Command2")->setText(QStringLiteral("Back"));
        control<QPushButton>(this, "Command3")->setText(QStringLiteral("Exit"));
    }
    return {};
}
