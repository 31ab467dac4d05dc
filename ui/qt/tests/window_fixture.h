// SPDX-License-Identifier: MIT
#pragma once
// What the window tests share: a fresh shown window, pressing with real input
// events, and answering the error report when it appears.

#include <QEvent>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>

#include "unit1.h"

using namespace kalkulacka;

// A fresh calculator window, shown and active.
std::unique_ptr<TKalkulacka> OpenFreshWindow();

// Replaces the entry's text by typing, clicks the choice (when given) and
// clicks Prepocitaj, all with mouse and key events.
void TypeChooseAndPress(TKalkulacka& window, const QString& amount, QRadioButton* choice);

// The controls of the window: what is drawn above the picture and the labels.
QList<QWidget*> ControlsOf(const TKalkulacka& window);

// Checks that every character of the label shows: its text as laid out in
// its box, with the slant of the last letter on a line, lies inside the
// window's stored client area, and no control covers any of the box. Fails
// the test (check QTest::currentTestFailed) otherwise.
void VerifyWhollyShown(const TKalkulacka& window, const QLabel& label);

// Replaces the entry's text by typing.
void TypeAmount(TKalkulacka& window, const QString& amount);

// What an error report showed. While it waits for a report (see
// WhenReportShows) it owns the waiting, which ends with it.
struct ShownReport {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;  // captions in the order of the box's layout
    QString defaultButton;
    bool withinScreen = false;  // the box and all its buttons on the available screen
    std::unique_ptr<QTimer> waiting;
};

// How long WhenReportShows waits for a report before it gives up.
inline constexpr int kReportDeadlineMilliseconds = 20000;

// Waits, while the test goes on, for an error report; records it into shown
// and then lets answer close it. Gives up with a warning when no report comes
// within the deadline, or when shown ends.
void WhenReportShows(ShownReport& shown, std::function<void(QMessageBox&)> answer);

// UTF-8 text, such as the expected texts, as a QString.
inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The text of a report of message, which already ends with its full stop.
QString ReportText(const QString& message);

// Raises its error from its event handler whenever it gets an event.
class FailingReceiver : public QObject {
public:
    explicit FailingReceiver(std::exception_ptr error) : error_(error) {}
    bool event(QEvent*) override { std::rethrow_exception(error_); }

private:
    std::exception_ptr error_;
};

// Clicks the report's button with that caption.
void ClickButton(QMessageBox& box, const QString& caption);

// The name test_main runs as, so that the report's caption is "kalkulacka".
inline constexpr const char* kProgramPath = "/usr/bin/kalkulacka";
