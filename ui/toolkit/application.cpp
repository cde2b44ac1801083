// SPDX-License-Identifier: MIT
#include "ui/toolkit/application.h"
#include "ui/toolkit/font_registration.h"
#include "ui/toolkit/restore_activation.h"
#include "ui/toolkit/start_state.h"
#include "ui/toolkit/toolkit_style.h"

#include <QMessageBox>

namespace vemro::ui::toolkit {
namespace {

// The toolkit is handed the program's name and nothing else: the program takes no
// command-line options, also none of Qt's own (-qwindowtitle, -reverse, …).
int toolkitArgc = 1;
char* toolkitArgv[] = {nullptr, nullptr};

int& prepareToolkit(char** argv)
{
    toolkitArgv[0] = argv[0];
    // The forms scale themselves to the screen's density from their own font; Qt's scaling
    // of device-independent pixels on top of that would scale them twice.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
#ifdef Q_OS_WIN
    // Windows measures a form's face as GDI does (the character height of its classic
    // controls); Qt 6.8 and later draw with DirectWrite by default, whose metrics differ.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=gdi");
#endif
    registerWindowsFonts();
    return toolkitArgc;
}

} // namespace

QString errorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

Application::Application(char** argv) : QApplication(prepareToolkit(argv), toolkitArgv)
{
    setStyle(new ToolkitStyle(style()->name()));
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
    if (mainForm_)
        showAsStarted(mainForm_);
    return exec();
}

void Application::showException(const std::exception& e)
{
    showErrorBox(QString::fromUtf8(e.what()));
}

void Application::showException(std::exception_ptr e)
{
    try {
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

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        showException(std::current_exception());
        return false;
    }
}

} // namespace vemro::ui::toolkit
