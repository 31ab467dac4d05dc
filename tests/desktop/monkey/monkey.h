// SPDX-License-Identifier: MIT
#pragma once
// Drives the calculator window with random user input and checks, after
// every event, that the window shows what the conversion says it should.

#include <QPoint>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "conversion.h"
#include "random_input.h"
#include "report_answerer.h"

class QWidget;
namespace kalkulacka {
class TKalkulacka;
}

using namespace kalkulacka;

struct MonkeyTally {
    long events = 0;
    long presses = 0;
    long results = 0;   // presses with a currency chosen, which write a result
    long warnings = 0;  // presses after which the negative-amount warning shows
    long reports = 0;
    long pastes = 0;
    long resizes = 0;
};

class Monkey {
public:
    Monkey(TKalkulacka& window, std::uint64_t seed);

    // Sends up to count events; stops at the first failed check and returns
    // what failed, or nothing when every check held.
    std::optional<QString> Run(long count);

    const MonkeyTally& Tally() const { return tally_; }

private:
    // What a press would read from the window.
    struct Before {
        QString entry;
        int checkedRow = 0;
        QString label2;
        QString label3;
    };
    // What the press should leave: the captions, and the error if Convert fails.
    struct Outcome {
        Captions captions;
        std::optional<std::string> error;
    };

    Before Observe() const;
    Outcome Expect(const Before& before) const;
    void StartPress();
    void SettlePress();
    std::optional<QString> CheckPress(const Before& pressed, std::size_t reportsDuring);
    std::optional<QString> CheckAfterEvent(const Before& before, long pressesDuring,
                                           std::size_t reportsBefore);
    std::optional<QString> CheckReport(const SeenReport& report, const std::string& message) const;
    std::optional<QString> CheckNothingMoved() const;

    void SendOneEvent();
    void Type();
    void PressKey();
    void Paste();
    void ClickChoice();
    void PressButton();
    void ClickSomewhere();
    void Resize();
    void MakeActive();
    QPoint SomewhereIn(const QWidget& widget);

    TKalkulacka& window_;
    RandomInput random_;
    ReportAnswerer answerer_;
    std::map<QWidget*, QPoint> placesAtStart_;
    // Which presses the current event may or must cause: only the button
    // itself, by click or by key, presses; Enter in the entry does not.
    enum class PressExpected { Never, Maybe, Always };
    PressExpected pressExpected_ = PressExpected::Never;
    long pressedSignals_ = 0;
    // A press is checked when the next one starts or the event ends: what
    // the window held when the button went down, the reports seen by then,
    // and the first failure found.
    std::optional<Before> pendingPress_;
    std::size_t reportsAtPress_ = 0;
    std::optional<QString> pressFailure_;
    QString lastEvent_;
    MonkeyTally tally_;
};
