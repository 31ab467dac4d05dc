// SPDX-License-Identifier: MIT
#include "application.h"

#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QWidget>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <utility>
#include <string_view>
#include <vector>

#include "backtrace.h"
#include "application_title.h"
#include "debug_log.h"
#include "error_report.h"
#include "error_report_box.h"
#include "exit_codes.h"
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

// Qt ends the process with abort() when it can open no display, after
// notes meant for a developer ("Reinstalling the application may fix this
// problem"). While the application object connects to the window system,
// Qt's messages are held: should the connection fail, the user reads one
// line that says so and the process ends with kExitCodeNoDisplay; otherwise
// they are passed on as they came.
struct HeldMessage {
    QtMsgType type;
    // Qt's contexts point at strings that live as long as the program.
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

struct DisplayWatch {
    std::mutex lock;
    std::string title;
    std::vector<HeldMessage> held;
    QtMessageHandler previous = nullptr;
};

DisplayWatch& Watch() {
    static DisplayWatch watch;
    return watch;
}

// What the user can check: the settings that choose the display.
std::string DisplaySettings() {
    std::string set, unset;
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0')
            set += (set.empty() ? "" : ", ") + std::string(name) + '=' + value;
        else if (std::string_view(name) != "QT_QPA_PLATFORM")
            unset += (unset.empty() ? "" : " and ") + std::string(name);
    }
    if (unset.empty()) return set;
    const std::string missing = unset + (unset.find(" and ") != std::string::npos ? " are" : " is") + " not set";
    return set.empty() ? missing : set + "; " + missing;
}

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    DisplayWatch& watch = Watch();
    if (type == QtFatalMsg) {
        const std::string line =
            watch.title + ": no display could be opened (" + DisplaySettings() + ")\n";
        std::fputs(line.c_str(), stderr);
        std::fflush(nullptr);
        ::_exit(kExitCodeNoDisplay);
    }
    const std::lock_guard hold(watch.lock);
    watch.held.push_back({type, context.file, context.line, context.function, context.category, text});
}

void StartWatchingForNoDisplay(const std::string& title) {
    Watch().title = title;
    Watch().previous = qInstallMessageHandler(HoldOrEnd);
}

void StopWatchingForNoDisplay() {
    DisplayWatch& watch = Watch();
    std::vector<HeldMessage> held;
    {
        const std::lock_guard hold(watch.lock);
        qInstallMessageHandler(watch.previous);
        held.swap(watch.held);
    }
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(message.file, message.line, message.function, message.category);
        qt_message_output(message.type, context, message.text);
    }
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

// The arguments Qt is given, once the display is watched: both are needed
// before the application object is made.
char** QtArgumentsWatchingForNoDisplay(char* programName) {
    StartWatchingForNoDisplay(ApplicationTitle(programName != nullptr ? programName : ""));
    return QtArguments(programName);
}
}  // namespace

Application::Application(int& argc, char** argv)
    : QApplication(QtArgumentCount(), QtArgumentsWatchingForNoDisplay(argc > 0 ? argv[0] : nullptr)),
      formatSettings_(FormatSettingsFromUserLocale()),
      reportPolicy_(*this, ApplicationTitle(argc > 0 ? argv[0] : ""),
                    DebugLogOf(ApplicationTitle(argc > 0 ? argv[0] : ""), argc, argv), "\n") {
    StopWatchingForNoDisplay();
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
