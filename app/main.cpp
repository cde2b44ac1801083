// SPDX-License-Identifier: MIT
// VEMRO: fees of architects and engineers, interpolated from the fee tables in Vemro.dat.

#include "ui/forms/start_up.h"
#include "ui/toolkit/application.h"

int main(int, char** argv)
{
    vemro::ui::toolkit::Application app(argv);
    vemro::ui::forms::nameApplication(app);
    vemro::ui::forms::createForms(app);
    return app.run();
}
