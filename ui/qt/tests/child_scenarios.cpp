#include "child_scenarios.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <stdexcept>

#include "application.h"
#include "unit1_declaration.h"
#include "window_fixture.h"

using namespace kalkulacka;

namespace {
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
    TMissing() : TForm(FormDeclaration{"TMissing", {}}) {}
};

// A window class declaring the calculator's components, whose description
// lacks Label3.
class TLacking : public TForm {
    Q_OBJECT
public:
    TLacking() : TForm(FormDeclaration{"TLacking", TKalkulackaComponents}) {}
};

template <class Form>
int CreateAnswering(const QString& button) {
    static ShownReport shown;
    WhenReportShows(shown, [button](QMessageBox& box) {
        Print(shown);
        ClickButton(box, button);
    });
    Form* form = nullptr;
    Application::Instance()->CreateForm(form);
    return ReturnedToWindow;
}

// Raises an error from an event handler whenever it gets an event.
class FailingReceiver : public QObject {
public:
    bool event(QEvent*) override { throw std::runtime_error("second error"); }
};

int PressAbcAnswering(std::function<void(QMessageBox&)> answer) {
    static ShownReport shown;
    WhenReportShows(shown, [answer](QMessageBox& box) {
        Print(shown);
        answer(box);
    });
    const std::unique_ptr<TKalkulacka> window = OpenFreshWindow();
    TypeChooseAndPress(*window, QStringLiteral("abc"), window->RadioButton5);
    return ReturnedToWindow;
}
}  // namespace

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
        static FailingReceiver receiver;
        return PressAbcAnswering([](QMessageBox& box) {
            QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
            // Only reached if the second error did not end the program.
            QTimer::singleShot(2000, &box, [&box] { ClickButton(box, QStringLiteral("&OK")); });
        });
    }
    if (name == "close-window") {
        TKalkulacka* window = nullptr;
        Application::Instance()->CreateForm(window);
        QTimer::singleShot(200, window, [window] { window->close(); });
        const int exitCode = Application::Instance()->Run();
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
