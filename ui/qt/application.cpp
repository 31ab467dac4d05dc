// SPDX-License-Identifier: MIT
#include "application.h"

#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <string_view>
#include <vector>

#include "backtrace.h"
#include "application_title.h"
#include "debug_log.h"
#include "error_report.h"
#include "error_report_box.h"
#include "locale_settings.h"

// Q_INIT_RESOURCE declares the resources' initialiser where it stands, which
// must be outside any namespace.
static void InitializeResources() { Q_INIT_RESOURCE(kalkulacka); }

namespace kalkulacka {

namespace {
std::optional<std::string> DebugLogOf(const std::string& title, int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv, argv + argc);
    return DebugLogPath(arguments, std::getenv(DebugLogVariable(title).c_str()));
}

// What Qt is given of the command line: the program's name alone. Qt would
// act on options of its own (-reverse, -qwindowtitle, -platform, ...); the
// program's one option, "--debug-log=", is read from the whole command line.
// Qt keeps referring to these for as long as the application object lives.
int& QtArgumentCount() {
    static int count = 1;
    return count;
}
char** QtArguments(char* programName) {
    static char* arguments[] = {nullptr, nullptr};
    static char noName[] = "";
    arguments[0] = programName != nullptr ? programName : noName;
    return arguments;
}
}  // namespace

Application::Application(int& argc, char** argv)
    : QApplication(QtArgumentCount(), QtArguments(argc > 0 ? argv[0] : nullptr)),
      formatSettings_(FormatSettingsFromUserLocale()),
      reportPolicy_(*this, ApplicationTitle(argc > 0 ? argv[0] : ""),
                    DebugLogOf(ApplicationTitle(argc > 0 ? argv[0] : ""), argc, argv), "\n") {
    ::InitializeResources();
}

Application::~Application() { delete mainForm_; }

Application& Application::Instance() {
    return *static_cast<Application*>(QCoreApplication::instance());
}

void Application::Initialize() {
    iconSizes_ = std::async(std::launch::async, [] {
        QList<QImage> sizes;
        for (const int size : {16, 32, 48, 64, 128, 256}) {
            // Read as PNG without guessing: a guess loads every image format
            // plugin installed, to ask each whether it reads the file.
            QImageReader reader(QStringLiteral(":/icons/kalkulacka-%1.png").arg(size), "png");
            reader.setAutoDetectImageFormat(false);
            QImage image = reader.read();
            // The format of a pixmap with transparency: converted here, not
            // by the GUI thread making the pixmap.
            image.convertTo(QImage::Format_ARGB32_Premultiplied);
            sizes.append(std::move(image));
        }
        return sizes;
    });
}

void Application::SetWindowIconOnceDecoded() {
    if (!iconSizes_.valid()) return;
    QIcon icon;
    // Pixmaps are made on the GUI thread only.
    for (QImage& size : iconSizes_.get()) icon.addPixmap(QPixmap::fromImage(std::move(size)));
    setWindowIcon(icon);
}

int Application::Run() {
    SetWindowIconOnceDecoded();
    if (mainForm_ != nullptr) mainForm_->show();
    return exec();
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleException(std::current_exception());
        return false;
    }
}

bool Application::event(QEvent* event) {
    // A changed locale of the session: numbers are read and written with the
    // new separators from the next press on.
    if (event->type() == QEvent::LocaleChange) formatSettings_ = FormatSettingsFromUserLocale();
    return QApplication::event(event);
}

void Application::HandleException(std::exception_ptr error) noexcept {
    reportPolicy_.HandleException(error);
}

ReportAnswer Application::ShowBox(const ErrorReport& report, const std::string& caption) {
    SetWindowIconOnceDecoded();  // the box shows the application's icon too
    return ShowErrorReportBox(activeWindow(), QString::fromStdString(caption), report)
               ? ReportAnswer::Ok
               : ReportAnswer::Cancel;
}

std::vector<std::string> Application::Backtrace() { return CurrentBacktrace(); }

void Application::EndProcess(int exitCode) {
    // At once, without running any destructor.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

}  // namespace kalkulacka
