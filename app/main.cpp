// SPDX-License-Identifier: MIT
// VEMRO: fees of architects and engineers, interpolated from the fee tables in Vemro.dat.

#include "application.h"
#include "info_unit.h"
#include "vemro_unit.h"

#include <QIcon>

int main(int, char** argv)
{
    using namespace vemro::ui;
    Application app(argv);
    app.setTitle(QStringLiteral("VEMRO"));
    app.setWindowIcon(QIcon(QStringLiteral(":/vemro/vemro.png")));
    app.createForm(VemroForm);
    app.createForm(FormInfo, VemroForm);
    return app.run();
}
