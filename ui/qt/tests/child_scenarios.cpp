// SPDX-License-Identifier: MIT
#include "child_scenarios.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <stdexcept>

#include "application.h"
#include "unit1_declaration.h"
#include "window_fixture.h"

using namespace kalkulacka;

namespace {
// Flushed at once, so the text is already written if the process ends before stdio would flush its
// buffers.
void Print(const ShownReport& shown) {
    std::fputs(
        (shown.caption + QLatin1Char('\n') + shown.text + QLatin1Char('\n')).toUtf8().constData(),
        stdout);
    std::fflush(stdout);
}

// A window class for which no stored description exists.
class TMissing : public TForm {
    Q_OBJECT
public:
    TMissing() : TForm(FormDeclaration{"TMissing", {}}, "") {}
};

// A window class declaring the calculator's components, whose description
// lacks Label3.
class TLacking : public TForm {
    Q_OBJECT
public:
    TLacking() : TForm(FormDeclaration{"TLacking", kTKalkulackaComponents}, "") {}
};

template <class Form>
int CreateAnswering(const QString& button) {
    // Static, so the lambda can use it without capturing it, and it outlives this call while the
    // handler stays installed.
    static ShownReport shown;
    WhenReportShows(shown, [button](QMessageBox& box) {
        Print(shown);
        ClickButton(box, button);
    });
    Form* form = nullptr;
    Application::Instance().CreateForm(form);
    // Reached only if creating the form came back to the caller; a failed start-up that ends the
    // process yields its own exit code instead.
    return kReturnedToWindow;
}

// Typing "abc" and pressing the button brings up the invalid-float report, and answer decides what
// happens to it. The return is reached only if the answer let the program go on, which is why the
// parent expects kReturnedToWindow for OK and 0 for the answers that end it.
int PressAbcAnswering(std::function<void(QMessageBox&)> answer) {
    static ShownReport shown;
    WhenReportShows(shown, [answer](QMessageBox& box) {
        Print(shown);
        answer(box);
    });
    const std::unique_ptr<TKalkulacka> window = OpenFreshWindow();
    TypeChooseAndPress(*window, QStringLiteral("abc"), window->RadioButton5);
    return kReturnedToWindow;
}
}  // namespace

// Each name maps to one scenario. An unknown name returns 2, which differs from both 0 and
// kReturnedToWindow.
int RunChildScenario(const std::string& name) {
    if (name == "report-ok")
        return PressAbcAnswering([](QMessageBox& box) { ClickButton(box, QStringLiteral("&OK")); });
    if (name == "report-cancel")
        return PressAbcAnswering(
            [](QMessageBox& box) { ClickButton(box, QStringLiteral("Cancel")); });
    if (name == "report-escape")
        return PressAbcAnswering([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    if (name == "report-close") return PressAbcAnswering([](QMessageBox& box) { box.close(); });
    if (name == "second-error") {
        // Static, so the lambda reaches it without a capture. Sending it an event while the first
        // report is open raises the second error.
        static FailingReceiver receiver(std::make_exception_ptr(std::runtime_error("second error")));
        return PressAbcAnswering([](QMessageBox& box) {
            QEvent event(QEvent::User);
            QCoreApplication::sendEvent(&receiver, &event);
            // Only reached if the second error did not end the program.
            ClickButton(box, QStringLiteral("&OK"));
        });
    }
    if (name == "report-longest-ok" || name == "report-longest-euros-ok") {
        // The longest entry, with a NUL byte in it, reported and answered OK;
        // of euro signs, three bytes each in UTF-8, it is about 98 kB.
        static ShownReport shown;
        WhenReportShows(shown, [](QMessageBox& box) { ClickButton(box, QStringLiteral("&OK")); });
        const std::unique_ptr<TKalkulacka> window = OpenFreshWindow();
        // The text fills the edit's maximum length, so the entry is the longest one possible. The
        // NUL placed at index 1 needs a maximum length of at least 2.
        QString amount(window->Edit1->maxLength(),
                       name == "report-longest-ok" ? QChar(u'x') : QChar(u'\u20ac'));
        amount[1] = QChar(0);
        window->Edit1->setText(amount);
        QTest::mouseClick(window->Prepocitaj, Qt::LeftButton);
        return kReturnedToWindow;
    }
    if (name == "show-window") {
        // What the command line could have changed: the platform, the
        // direction of the layout, the window's title.
        const std::unique_ptr<TKalkulacka> window = OpenFreshWindow();
        const QString shown = QGuiApplication::platformName() + QLatin1Char('\n') +
                              (QGuiApplication::isRightToLeft() ? "right-to-left\n"
                                                                : "left-to-right\n") +
                              window->windowHandle()->title() + QLatin1Char('\n');
        std::fputs(shown.toUtf8().constData(), stdout);
        std::fflush(stdout);
        return kReturnedToWindow;
    }
    if (name == "close-window") {
        TKalkulacka* window = nullptr;
        Application::Instance().CreateForm(window);
        // Runs once the event loop does.
        QTimer::singleShot(0, window, [window] { window->close(); });
        const int exitCode = Application::Instance().Run();
        // Deleted only after Run has returned, since the event loop and the timer use the window
        // until then.
        delete window;
        return exitCode;
    }
    if (name == "startup-missing-ok") return CreateAnswering<TMissing>(QStringLiteral("&OK"));
    if (name == "startup-missing-cancel")
        return CreateAnswering<TMissing>(QStringLiteral("Cancel"));
    if (name == "startup-lacking-ok") return CreateAnswering<TLacking>(QStringLiteral("&OK"));
    std::fprintf(stderr, "no scenario named %s\n", name.c_str());
    return 2;
}

#include "child_scenarios.moc"
