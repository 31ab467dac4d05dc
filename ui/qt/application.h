#pragma once
// The application object: owns the one window, runs the event loop and shows
// the default error report for anything that escapes an event handler.

#include <QApplication>
#include <QPointer>
#include <exception>
#include <optional>
#include <string>

#include "number_text.h"

// What the report of an escaped error looks like.
enum class ExceptionDialogKind {
    aedOkCancelDialog,  // message, the two "Press ..." lines, "&OK" and "Cancel"
    aedOkMessageBox,    // the bare message with an OK button; never ends the program
};

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    // Frees the main window with its components.
    ~Application() override;

    static Application* Instance();

    // Loads the application icon; the connection to the window system exists
    // once the object is constructed.
    void Initialize();

    // Creates the main window. A window that cannot be created is reported and
    // ends the program with ExitCodeStartupFailure, whichever button is pressed.
    template <class Form>
    void CreateForm(Form*& reference) {
        try {
            reference = new Form;
            mainForm_ = reference;
        } catch (...) {
            reference = nullptr;
            ReportStartupFailure(std::current_exception());
        }
    }

    // Shows the main window and processes events until it is closed.
    int Run();

    // Reports the error unless it is an EAbort. Cancel in the report ends the
    // process at once with ExitCodeNormal; so does an error raised while a
    // report is already showing.
    void HandleException(std::exception_ptr error);

    const FormatSettings& Settings() const { return formatSettings_; }

    ExceptionDialogKind ExceptionDialog = ExceptionDialogKind::aedOkCancelDialog;

    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool event(QEvent* event) override;

private:
    [[noreturn]] void ReportStartupFailure(std::exception_ptr error);
    // Returns true when the user chose OK.
    bool Report(const std::string& message);

    FormatSettings formatSettings_;
    std::string title_;
    std::optional<std::string> debugLogPath_;
    QPointer<QWidget> mainForm_;
    bool reporting_ = false;
};
