// SPDX-License-Identifier: MIT
#pragma once
// The application object: owns the one window, runs the event loop and shows
// the default error report for anything that escapes an event handler.

#include <QApplication>
#include <QPointer>
#include <QImage>
#include <QList>
#include <exception>
#include <future>
#include <string>

#include "form_creation.h"
#include "number_text.h"
#include "report_policy.h"
#include "window_view.h"

namespace kalkulacka {

class Application : public QApplication, public EventErrorHandler, private ReportPlatform {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    // Frees the main window with its components.
    ~Application() override;

    // The one application object, as on every platform.
    static Application& Instance();

    // Starts decoding the application's icon on another thread, beside the
    // making of the window; the connection to the window system exists once
    // the object is constructed.
    void Initialize();

    // Makes the icon Initialize started the application's, once decoded.
    // CreateForm and Run do so; a window made otherwise is given it by this.
    void SetWindowIconOnceDecoded();

    // Creates the main window. A window that cannot be created is reported and
    // ends the program with kExitCodeStartupFailure, whichever button is pressed.
    template <class Form>
    void CreateForm(Form*& global) {
        kalkulacka::CreateForm(global, reportPolicy_);
        mainForm_ = global;
        SetWindowIconOnceDecoded();
    }

    // Shows the main window and processes events until it is closed.
    int Run();

    // Reports the error unless it is an EAbort (see ErrorReportPolicy).
    void HandleException(std::exception_ptr error) noexcept override;

    const FormatSettings& Settings() const { return formatSettings_; }

    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool event(QEvent* event) override;

private:
    ReportAnswer ShowBox(const ErrorReport& report, const std::string& caption) override;
    std::vector<std::string> Backtrace() override;
    [[noreturn]] void EndProcess(int exitCode) override;

    FormatSettings formatSettings_;
    ErrorReportPolicy reportPolicy_;
    QPointer<QWidget> mainForm_;
    std::future<QList<QImage>> iconSizes_;  // from Initialize until set

public:
    // The look of the report; the policy's own setting.
    ExceptionDialogKind& ExceptionDialog = reportPolicy_.ExceptionDialog;
};

}  // namespace kalkulacka
