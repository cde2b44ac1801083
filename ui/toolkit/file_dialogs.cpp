// SPDX-License-Identifier: MIT
#include "ui/toolkit/file_dialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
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
#ifndef Q_OS_WIN
        if (!QFileInfo::exists(settings.fileName()))
            madeFile_ = settings.fileName();
#endif
    }
    ~SharedDialogSettingsKept()
    {
        {
            QSettings settings(QSettings::UserScope, kOrganization);
            enterGroup(settings);
            settings.remove(QString());
            for (const auto& [key, value] : before_)
                settings.setValue(key, value);
        } // written back here
        // Where the settings are a file (not the registry), one the dialog made where there was
        // none goes again once nothing is left in it.
        if (!madeFile_.isEmpty() && QFileInfo(madeFile_).size() == 0)
            QFile::remove(madeFile_);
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
    QString madeFile_;
};

} // namespace

QString saveFileName(QWidget* parent, const QString& caption, const QString& proposed, const QString& filter)
{
    const SharedDialogSettingsKept kept;
    return QFileDialog::getSaveFileName(parent, caption, proposed, filter);
}

QString openFileName(QWidget* parent, const QString& caption, const QString& proposed, const QString& filter)
{
    const SharedDialogSettingsKept kept;
    return QFileDialog::getOpenFileName(parent, caption, proposed, filter);
}

} // namespace vemro::ui::toolkit
