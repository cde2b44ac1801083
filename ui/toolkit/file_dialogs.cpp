// SPDX-License-Identifier: MIT
#include "ui/toolkit/file_dialogs.h"

#include <QFileDialog>
#include <QSettings>

#include <map>

namespace vemro::ui::toolkit {
namespace {

// The shared settings Qt's file dialog writes when it closes, held while it is open and
// put back afterwards: another Qt program's values as they were, none where there were none.
class SharedDialogSettingsKept {
public:
    SharedDialogSettingsKept()
    {
        QSettings settings(QSettings::UserScope, kOrganization);
        enterGroup(settings);
        for (const QString& key : settings.allKeys())
            before_.emplace(key, settings.value(key));
    }
    ~SharedDialogSettingsKept()
    {
        QSettings settings(QSettings::UserScope, kOrganization);
        enterGroup(settings);
        settings.remove(QString());
        for (const auto& [key, value] : before_)
            settings.setValue(key, value);
    }
    SharedDialogSettingsKept(const SharedDialogSettingsKept&) = delete;
    SharedDialogSettingsKept& operator=(const SharedDialogSettingsKept&) = delete;

private:
    static constexpr QLatin1StringView kOrganization{"QtProject"};

    static void enterGroup(QSettings& settings)
    {
        settings.setFallbacksEnabled(false); // the user's own, not the machine's
        settings.beginGroup(QStringLiteral("FileDialog"));
    }

    std::map<QString, QVariant> before_;
};

} // namespace

QString saveFileName(QWidget* parent, const QString& caption, const QString& proposed, const QString& filter)
{
    const SharedDialogSettingsKept kept;
    return QFileDialog::getSaveFileName(parent, caption, proposed, filter);
}

QString openFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    const SharedDialogSettingsKept kept;
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

} // namespace vemro::ui::toolkit
