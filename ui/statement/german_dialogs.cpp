// SPDX-License-Identifier: MIT
#include "ui/statement/german_dialogs.h"

#include <QCoreApplication>
#include <QTranslator>

#include <stdexcept>

namespace vemro::ui::statement {

void installGermanDialogs()
{
    // The application owns it from here on.
    auto* german = new QTranslator(QCoreApplication::instance());
    if (!german->load(QStringLiteral(":/vemro/translations/qtbase_de.qm")))
        throw std::logic_error("Qt's German translation is missing from the program");
    QCoreApplication::installTranslator(german);
}

} // namespace vemro::ui::statement
