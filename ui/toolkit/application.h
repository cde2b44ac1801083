// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>

#include <exception>
#include <vector>

namespace vemro::ui::toolkit {

// The failure's text as the error box shows it: a full stop is appended when the text is
// not empty and its last character sorts after "." (so "…gefunden" gets one, while a text
// ending in ".", "!" or ")" stays as it is).
QString errorBoxText(const QString& message);

// The application object: the title, the forms it owns, the message loop, and the
// standard error box for failures that escape an event handler.
class Application : public QApplication {
public:
    // Registers the fonts the forms ask for by name and sets up tooltips. Of the command
    // line only the program's name (argv[0]) is read.
    explicit Application(char** argv);
    ~Application() override;

    static Application* instance() { return static_cast<Application*>(QCoreApplication::instance()); }

    const QString& title() const { return title_; }
    void setTitle(const QString& title);

    // Constructs a form of type Form with `args`, sets `reference` to it and keeps it until
    // the application ends; the first form created is the main form, which run() shows.
    // (Each form runs its own creation handler through runHandler, which shows a failure.)
    template <typename Form, typename... Args> void createForm(Form*& reference, Args&&... args)
    {
        reference = new Form(std::forward<Args>(args)...);
        forms_.emplace_back(reference);
        if (!mainForm_)
            mainForm_ = reference;
    }

    // Shows the main form and dispatches the user's input until it is closed.
    int run();

    // Runs an event handler; a failure that escapes it is shown in the error box, after
    // which the program goes on as if the handler had returned.
    template <typename Handler> static void runHandler(Handler&& handler)
    {
        try {
            handler();
        } catch (const std::exception& e) {
            showException(e);
        } catch (...) {
            showException(std::current_exception());
        }
    }

    // The standard error box: caption the application title, the failure's text, the stop
    // icon and one "OK" button, owned by the active window; all windows are disabled
    // until it is closed.
    static void showException(const std::exception& e);

    // Last resort for failures in Qt's own dispatch.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    static void showException(std::exception_ptr e);
    static void showErrorBox(const QString& message);

    QString title_;
    QPointer<QWidget> mainForm_;
    std::vector<QPointer<QWidget>> forms_;
};

} // namespace vemro::ui::toolkit
