// SPDX-License-Identifier: MIT
#include "application.h"
#include "restore_activation.h"
#include "tooltip_style.h"

#include <QFile>
#include <QFontDatabase>
#include <QMessageBox>

namespace vemro::ui {
namespace {

// Debian's fonts-wine installs these outside fontconfig's folders: they must be
// registered by file. Where they are missing, fontconfig's fallback stands in.
void registerWindowsFonts()
{
    for (const char* file : {"ms_sans_serif.ttf", "tahoma.ttf", "tahomabd.ttf"}) {
        const QString path = QStringLiteral("/usr/share/wine/fonts/") + QLatin1String(file);
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
}

} // namespace

// The last character is compared by its code: letters and digits lie above '.', so "Fehler"
// becomes "Fehler.", while a text ending in '.', '!' or ')' stays as it is. The empty check comes
// first because back() needs a character.
QString errorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    // The QApplication base is complete by now, which the font database needs before it can
    // register a font.
    registerWindowsFonts();
    // The new style is named after the current one; setStyle takes ownership of it.
    setStyle(new TooltipStyle(style()->name()));
}

Application::~Application()
{
    // Forms go before the toolkit; those owned by another form are gone with it.
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
        delete it->data();
}

void Application::setTitle(const QString& title)
{
    title_ = title;
    setApplicationName(title);
}

int Application::run()
{
    // Without a main form the event loop still starts, with no window shown from here.
    if (mainForm_)
        mainForm_->show();
    return exec();
}

void Application::showException(const std::exception& e)
{
    showErrorBox(QString::fromUtf8(e.what()));
}

void Application::showException(std::exception_ptr e)
{
    try {
        // Rethrowing recovers the type, so `e` must not be null. An exception outside
        // std::exception has no text to show and gives an empty message.
        std::rethrow_exception(e);
    } catch (const std::exception& known) {
        showException(known);
    } catch (...) {
        showErrorBox(QString());
    }
}

void Application::showErrorBox(const QString& message)
{
    const Application* app = instance();
    QMessageBox box(QMessageBox::Critical, app ? app->title() : QString(), errorBoxText(message), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    const RestoreActivation restore;
    box.exec();
}

// Catches what event handlers throw before it can unwind into Qt's event loop; the event then
// counts as not handled and the program runs on.
bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        showException(std::current_exception());
        return false;
    }
}

} // namespace vemro::ui
