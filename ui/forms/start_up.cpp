// SPDX-License-Identifier: MIT
#include "ui/forms/start_up.h"
#include "ui/forms/info_unit.h"
#include "ui/forms/vemro_unit.h"
#include "ui/toolkit/application.h"

#include <QIcon>

namespace vemro::ui::forms {

// Sets the application's title and icon and creates its windows; the main window comes first
// because createForm for FormInfo takes VemroForm as owner.
void nameApplication(toolkit::Application& app)
{
    app.setTitle(QStringLiteral("VEMRO"));
    app.setWindowIcon(QIcon(QStringLiteral(":/vemro/vemro.png")));
}

void createForms(toolkit::Application& app)
{
    app.createForm(VemroForm);
    app.createForm(FormInfo, VemroForm);
}

} // namespace vemro::ui::forms
