#pragma once
// What the window tests share: a fresh shown window, pressing with real input
// events, and answering the error report when it appears.

#include <QMessageBox>
#include <QString>
#include <functional>
#include <memory>

#include "unit1.h"

using namespace kalkulacka;

// A fresh calculator window, shown and active.
std::unique_ptr<TKalkulacka> OpenFreshWindow();

// Replaces the entry's text by typing, clicks the choice (when given) and
// clicks Prepocitaj, all with mouse and key events.
void TypeChooseAndPress(TKalkulacka& window, const QString& amount, QRadioButton* choice);

// Replaces the entry's text by typing.
void TypeAmount(TKalkulacka& window, const QString& amount);

// What an error report showed.
struct ShownReport {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;  // captions in the order of the box's layout
    QString defaultButton;
    bool withinScreen = false;  // the box and all its buttons on the available screen
};

// Waits, while the test goes on, for an error report; records it into shown
// and then lets answer close it.
void WhenReportShows(ShownReport& shown, std::function<void(QMessageBox&)> answer);

// Clicks the report's button with that caption.
void ClickButton(QMessageBox& box, const QString& caption);

// The name test_main runs as, so that the report's caption is "kalkulacka".
inline constexpr const char* ProgramPath = "/usr/bin/kalkulacka";
