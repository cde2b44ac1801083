// SPDX-License-Identifier: MIT
// VEMRO: fees of architects and engineers, interpolated from the fee tables in Vemro.dat.

#include "ui/forms/info_unit.h"
#include "ui/forms/vemro_unit.h"
#include "ui/toolkit/application.h"

#include <QIcon>

int main(int, char** argv)
{
    using namespace vemro::ui::forms;
    using namespace vemro::ui::toolkit;
    Application app(argv);
    app.setTitle(QStringLiteral("VEMRO"));
    app.setWindowIcon(QIcon(QStringLiteral(":/vemro/vemro.png")));
    app.createForm(VemroForm);
    app.createForm(FormInfo, VemroForm);
    return app.run();
}
