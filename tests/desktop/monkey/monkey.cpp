// SPDX-License-Identifier: MIT
#include "monkey.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <array>

#include "application.h"
#include "error_report.h"
#include "expected_texts.h"
#include "unit1.h"

using namespace kalkulacka;

namespace {
// Every error report must carry this caption; CheckReport compares it exactly.
const QString kProgramTitle = QStringLiteral("kalkulacka");
// The report's text as a user reads it: the message with a full stop, an
// empty line, then the two lines that explain the buttons.
QString ReportTextFor(std::string message) {
    // A full stop is added only to a non-empty message that lacks one, so "Bad entry" becomes "Bad
    // entry." while an empty message stays empty.
    if (!message.empty() && message.back() != '.') message += '.';
    return QString::fromStdString(ExpectedReportText(message));
}

// How every report's text ends, whatever its message.
QString ReportEnding() {
    // Built from an empty message with its first character dropped; CheckReport requires every
    // report to end with this when the whole text cannot be compared.
    return QString::fromStdString(ExpectedReportText("")).mid(1);
}

// Only messages of at most 40 bytes, each printable ASCII from 0x20 to 0x7e, are compared whole. A
// NUL byte or any byte of a multi-byte UTF-8 character fails this test, so such messages are
// checked by their ending only.
bool ShortPlainAscii(const std::string& text) {
    if (text.size() > 40) return false;
    for (const char character : text)
        if (character < 0x20 || character > 0x7e) return false;
    return true;
}

// Long texts are cut to their first 60 characters plus "...", but the count gives the full length:
// a 100-character entry shows 60 characters and "(100 characters)".
QString Quoted(const QString& text) {
    const QString shown = text.size() > 60 ? text.left(60) + QStringLiteral("...") : text;
    return QLatin1Char('"') + shown + QStringLiteral("\" (") + QString::number(text.size()) +
           QStringLiteral(" characters)");
}
}  // namespace

// The answerer picks each report answer from 0 to ways - 1 with the same random stream as the
// events, so one seed replays the whole run. random_ is declared before answerer_, so it is built
// first.
Monkey::Monkey(TKalkulacka& window, std::uint64_t seed)
    : window_(window),
      random_(seed),
      answerer_([this](int ways) { return random_.Between(0, ways - 1); }) {
    // The button goes down before it clicks, so this sees what the press reads.
    QObject::connect(window_.Prepocitaj, &QAbstractButton::pressed, [this] { StartPress(); });
    // Only direct children are recorded. CheckNothingMoved compares them after each event, so no
    // event, not even a resize, may move a component.
    for (QWidget* component : window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        placesAtStart_[component] = component->pos();
}

std::optional<QString> Monkey::Run(long count) {
    // Events are numbered from 1 to match the failure message.
    for (long event = 1; event <= count; ++event) {
        const Before before = Observe();
        const long pressedBefore = pressedSignals_;
        const std::size_t reportsBefore = answerer_.Seen().size();
        SendOneEvent();
        // Lets queued work such as pending clicks and reports finish before the event is judged.
        QCoreApplication::processEvents();
        ++tally_.events;
        if (std::optional<QString> failure =
                CheckAfterEvent(before, pressedSignals_ - pressedBefore, reportsBefore))
            return QStringLiteral("event %1 (%2): %3").arg(event).arg(lastEvent_, *failure);
    }
    return std::nullopt;
}

Monkey::Before Monkey::Observe() const {
    // checkedRow starts at 0 and stays 0 when no currency choice is checked.
    Before before{window_.Edit1->text(), 0, window_.Label2->text(), window_.Label3->text()};
    const std::array<const QRadioButton*, 4> choices{window_.RadioButton5, window_.RadioButton6,
                                                     window_.RadioButton7, window_.RadioButton8};
    // The checked button's index selects its kRateTable row. If several were checked, the last one
    // found would win.
    for (std::size_t index = 0; index < choices.size(); ++index)
        if (choices[index]->isChecked()) before.checkedRow = kRateTable[index].Order;
    return before;
}

Monkey::Outcome Monkey::Expect(const Before& before) const {
    // Convert starts from the captions the window already shows and overwrites them in place. If
    // it throws, whatever it wrote before throwing stays in outcome.captions.
    Outcome outcome{{before.label2.toStdString(), before.label3.toStdString()}, std::nullopt};
    try {
        // Uses the same settings object as the running application, so the expectation follows any
        // settings the window uses.
        Convert(before.entry.toStdString(), before.checkedRow, Application::Instance().Settings(),
                outcome.captions);
    } catch (...) {
        // As the report shows it: the whole message, NUL bytes included.
        outcome.error = ReportedMessage(std::current_exception()).value_or("");
    }
    return outcome;
}

// A second press settles the first one before recording itself, so each press of a double click is
// checked against what it read. The snapshot is taken when the button goes down, before the click
// handler changes anything.
void Monkey::StartPress() {
    SettlePress();  // a double click presses twice
    ++pressedSignals_;
    pendingPress_ = Observe();
    reportsAtPress_ = answerer_.Seen().size();
}

// Only the first failure is kept, and it is reported after the event. The pending press is cleared
// either way, so it is never checked twice.
void Monkey::SettlePress() {
    if (!pendingPress_) return;
    std::optional<QString> failure =
        CheckPress(*pendingPress_, answerer_.Seen().size() - reportsAtPress_);
    if (failure && !pressFailure_) pressFailure_ = failure;
    pendingPress_.reset();
}

// The checks run in order: the entry must be unchanged, the captions must match Convert's, and the
// report count must fit success or failure. The first mismatch is returned.
std::optional<QString> Monkey::CheckPress(const Before& pressed, std::size_t reportsDuring) {
    ++tally_.presses;
    const Outcome expected = Expect(pressed);
    if (window_.Edit1->text() != pressed.entry)
        return QStringLiteral("the press changed the entry");
    const QString label2 = window_.Label2->text();
    const QString label3 = window_.Label3->text();
    const QString expectedLabel2 = QString::fromStdString(expected.captions.Label2);
    const QString expectedLabel3 = QString::fromStdString(expected.captions.Label3);
    if (label2 != expectedLabel2 || label3 != expectedLabel3)
        return QStringLiteral(
                   "for the entry %1 and choice %2 the window shows %3 and %4, Convert says %5 and "
                   "%6")
            .arg(Quoted(pressed.entry))
            .arg(pressed.checkedRow)
            .arg(Quoted(label2), Quoted(label3), Quoted(expectedLabel2), Quoted(expectedLabel3));
    // A failing Convert must raise exactly one report. The newest report seen is then checked
    // against the message.
    if (expected.error) {
        if (reportsDuring != 1)
            return QStringLiteral("Convert fails with %1 but %2 reports appeared")
                .arg(Quoted(QString::fromStdString(*expected.error)))
                .arg(reportsDuring);
        ++tally_.reports;
        return CheckReport(answerer_.Seen().back(), *expected.error);
    }
    if (reportsDuring != 0) return QStringLiteral("a report appeared though Convert succeeds");
    // Row 0 means no currency is chosen, so the press writes no result and is not counted as one.
    if (pressed.checkedRow != 0) ++tally_.results;
    if (label2 == QString::fromUtf8(kNegativeAmountWarning)) ++tally_.warnings;
    return std::nullopt;
}

std::optional<QString> Monkey::CheckAfterEvent(const Before& before, long pressesDuring,
                                               std::size_t reportsBefore) {
    // Checks the event's last press first, so any press failure surfaces here before the
    // event-level checks.
    SettlePress();
    if (pressFailure_) return pressFailure_;
    if (!answerer_.Problems().isEmpty()) return answerer_.Problems().join(QStringLiteral("; "));
    if (!window_.isVisible()) return QStringLiteral("the window is gone");
    if (std::optional<QString> moved = CheckNothingMoved()) return moved;

    // Maybe permits any number of presses, including none. Only Never and Always constrain the
    // count.
    if (pressesDuring > 0 && pressExpected_ == PressExpected::Never)
        return QStringLiteral("the button was pressed though the event was not meant for it");
    if (pressesDuring == 0 && pressExpected_ == PressExpected::Always)
        return QStringLiteral("the button was not pressed");
    // Without a press, nothing may change: no new report, and both captions must be exactly as
    // observed before the event.
    if (pressesDuring == 0) {
        if (answerer_.Seen().size() != reportsBefore)
            return QStringLiteral("an error report without a press");
        if (window_.Label2->text() != before.label2 || window_.Label3->text() != before.label3)
            return QStringLiteral("the captions changed without a press: ") +
                   Quoted(window_.Label2->text()) + QStringLiteral(", ") +
                   Quoted(window_.Label3->text());
    }
    return std::nullopt;
}

std::optional<QString> Monkey::CheckReport(const SeenReport& report,
                                           const std::string& message) const {
    // The report must show the program title and offer both an OK button with its shortcut marker
    // and a Cancel button.
    if (report.caption != kProgramTitle)
        return QStringLiteral("report caption ") + Quoted(report.caption);
    if (!report.buttons.contains(QStringLiteral("&OK")) ||
        !report.buttons.contains(QStringLiteral("Cancel")))
        return QStringLiteral("report buttons ") + report.buttons.join(QLatin1Char(','));
    // A long or unusual message may be shortened on screen; its end stays.
    const QString expected = ReportTextFor(message);
    // A short plain message must match the full expected text. Any other message need only end
    // with the common ending, since its start may be shortened on screen.
    if (ShortPlainAscii(message) ? report.text != expected
                                 : !report.text.endsWith(ReportEnding()))
        return QStringLiteral("report text %1, expected %2")
            .arg(Quoted(report.text), Quoted(expected));
    return std::nullopt;
}

std::optional<QString> Monkey::CheckNothingMoved() const {
    // The map is ordered by pointer, so the component named on failure is the first moved one in
    // that order.
    for (const auto& [component, place] : placesAtStart_)
        if (component->pos() != place)
            return component->objectName() + QStringLiteral(" moved from %1,%2 to %3,%4")
                                                 .arg(place.x())
                                                 .arg(place.y())
                                                 .arg(component->pos().x())
                                                 .arg(component->pos().y());
    return std::nullopt;
}

void Monkey::SendOneEvent() {
    // Activation comes first so that keys without a target reach a focused widget in the window.
    MakeActive();
    // Reset for every event; only the button actions raise it.
    pressExpected_ = PressExpected::Never;
    // Of the picks 1 to 100: 25 type, 20 press a key, 10 paste, 15 click a choice, 18 press the
    // button, 9 click somewhere and 3 resize.
    const int pick = random_.Between(1, 100);
    if (pick <= 25)
        Type();
    else if (pick <= 45)
        PressKey();
    else if (pick <= 55)
        Paste();
    else if (pick <= 70)
        ClickChoice();
    else if (pick <= 88)
        PressButton();
    else if (pick <= 97)
        ClickSomewhere();
    else
        Resize();
}

void Monkey::Type() {
    // Typing goes into the entry: the user clicks there first unless the
    // entry has the focus already (keys elsewhere are PressKey's part).
    if (QApplication::focusWidget() != window_.Edit1 || random_.Percent(30))
        QTest::mouseClick(window_.Edit1, Qt::LeftButton, {}, SomewhereIn(*window_.Edit1));
    // Selecting all first makes the typed text replace the entry 70% of the time; otherwise it is
    // inserted at the cursor.
    if (random_.Percent(70)) QTest::keyClick(window_.Edit1, Qt::Key_A, Qt::ControlModifier);
    const QString text = random_.TypedText();
    lastEvent_ = QStringLiteral("typing ") + Quoted(text);
    for (const QChar character : text) {
        // Qt's key codes are the upper-case Latin-1 code points; other
        // characters arrive as text with an unknown key, as from an input method.
        const Qt::Key key =
            character.unicode() <= 0xff ? Qt::Key(character.toUpper().unicode()) : Qt::Key_unknown;
        // A null widget makes QTest deliver the key to the focus widget, as real typing would.
        QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr), key, QString(character),
                            Qt::NoModifier);
    }
}

void Monkey::PressKey() {
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    };
    // The keys cover editing, navigation, focus movement, clipboard, undo and redo, plus a few
    // characters that matter to amounts.
    static const std::array<Key, 22> keys{{
        {Qt::Key_Backspace, {}, "Backspace"},
        {Qt::Key_Delete, {}, "Delete"},
        {Qt::Key_Left, {}, "Left"},
        {Qt::Key_Right, {}, "Right"},
        {Qt::Key_Up, {}, "Up"},
        {Qt::Key_Down, {}, "Down"},
        {Qt::Key_Home, {}, "Home"},
        {Qt::Key_End, Qt::ShiftModifier, "Shift+End"},
        {Qt::Key_Tab, {}, "Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
        {Qt::Key_Space, {}, "Space"},
        {Qt::Key_Return, {}, "Return"},
        {Qt::Key_Enter, Qt::KeypadModifier, "Enter"},
        {Qt::Key_Escape, {}, "Escape"},
        {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
        {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
        {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
        {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
        {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
        {Qt::Key_Minus, {}, "-"},
        {Qt::Key_0, {}, "0"},
    }};
    const Key& key = keys[static_cast<std::size_t>(random_.Between(0, keys.size() - 1))];
    QWidget* focus = QApplication::focusWidget();
    // Space on a focused button presses it, and other keys may not, so a press is allowed but not
    // required.
    if (focus == window_.Prepocitaj) pressExpected_ = PressExpected::Maybe;
    lastEvent_ = QStringLiteral("key %1 on %2")
                     .arg(QString::fromLatin1(key.name),
                          focus != nullptr ? focus->objectName() : QStringLiteral("nothing"));
    // Delivered to whatever has the focus, which is not necessarily the entry.
    QTest::keyClick(static_cast<QWidget*>(nullptr), key.key, key.modifiers);
}

void Monkey::Paste() {
    // The length is bounded by the entry's maximum length.
    const QByteArray bytes = random_.PastedBytes(window_.Edit1->maxLength());
    // Raw bytes, so that invalid UTF-8 reaches the entry the way a
    // clipboard owner could hand it over.
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/plain"), bytes);
    // The clipboard takes ownership of the mime data.
    QGuiApplication::clipboard()->setMimeData(data);
    lastEvent_ = QStringLiteral("pasting %1 bytes starting %2")
                     .arg(bytes.size())
                     .arg(QString::fromLatin1(bytes.left(24).toPercentEncoding()));
    QTest::mouseClick(window_.Edit1, Qt::LeftButton, {}, SomewhereIn(*window_.Edit1));
    if (random_.Percent(30)) QTest::keyClick(window_.Edit1, Qt::Key_A, Qt::ControlModifier);
    // Both paste shortcuts are exercised: Ctrl+V in 80% of pastes and Shift+Insert in the rest.
    if (random_.Percent(80))
        QTest::keyClick(window_.Edit1, Qt::Key_V, Qt::ControlModifier);
    else
        QTest::keyClick(window_.Edit1, Qt::Key_Insert, Qt::ShiftModifier);
    ++tally_.pastes;
}

void Monkey::ClickChoice() {
    const std::array<QRadioButton*, 4> choices{window_.RadioButton5, window_.RadioButton6,
                                               window_.RadioButton7, window_.RadioButton8};
    QRadioButton* choice = choices[static_cast<std::size_t>(random_.Between(0, 3))];
    lastEvent_ = QStringLiteral("click on ") + choice->objectName();
    // Mostly on the check mark or the caption's start, sometimes anywhere.
    const QPoint where = random_.Percent(80) ? QPoint(random_.Between(2, 24), choice->height() / 2)
                                             : SomewhereIn(*choice);
    QTest::mouseClick(choice, Qt::LeftButton, {}, where);
}

void Monkey::PressButton() {
    if (random_.Percent(70)) {
        lastEvent_ = QStringLiteral("click on Prepocitaj");
        // A click anywhere inside the button must press it.
        pressExpected_ = PressExpected::Always;
        const QPoint where = SomewhereIn(*window_.Prepocitaj);
        QTest::mouseClick(window_.Prepocitaj, Qt::LeftButton, {}, where);
        if (random_.Percent(10)) {
            // Impatient users press twice: two presses, each checked.
            lastEvent_ = QStringLiteral("double click on Prepocitaj");
            QTest::mouseDClick(window_.Prepocitaj, Qt::LeftButton, {}, where);
            QTest::mouseRelease(window_.Prepocitaj, Qt::LeftButton, {}, where);
        }
    } else {
        // The button has the focus, as after Tab; Space presses it.
        lastEvent_ = QStringLiteral("Space on Prepocitaj");
        pressExpected_ = PressExpected::Always;
        // Space presses only a focused button, so the focus is set first.
        window_.Prepocitaj->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window_.Prepocitaj, Qt::Key_Space);
    }
}

void Monkey::ClickSomewhere() {
    const QPoint where = SomewhereIn(window_);
    // The click goes to the component under the pointer, as the window
    // system would deliver it.
    QWidget* under = window_.childAt(where);
    QWidget* target = under != nullptr ? under : &window_;
    lastEvent_ = QStringLiteral("click at %1,%2 on %3")
                     .arg(where.x())
                     .arg(where.y())
                     .arg(target->objectName());
    // Clicks on other components must not press the button; one landing on it may press it.
    if (target == window_.Prepocitaj) pressExpected_ = PressExpected::Maybe;
    // The point is converted to the target's own coordinates, since QTest expects positions local
    // to the widget it is given.
    const QPoint local = target->mapFrom(&window_, where);
    QTest::mouseClick(target, Qt::LeftButton, {}, local);
    // A double click: the second press arrives as a double-click event.
    if (random_.Percent(15)) {
        lastEvent_ += QStringLiteral(", twice");
        QTest::mouseDClick(target, Qt::LeftButton, {}, local);
        QTest::mouseRelease(target, Qt::LeftButton, {}, local);
    }
}

void Monkey::Resize() {
    // One resize in five returns to one fixed size; the rest pick widths from 120 to 1600 and
    // heights from 80 to 1000.
    const QSize size = random_.Percent(20)
                           ? QSize(622, 441)
                           : QSize(random_.Between(120, 1600), random_.Between(80, 1000));
    lastEvent_ = QStringLiteral("resize to %1x%2").arg(size.width()).arg(size.height());
    window_.resize(size);
    ++tally_.resizes;
}

void Monkey::MakeActive() {
    // A report takes the focus while it is up; the user clicks back into the window.
    if (QApplication::activeWindow() == &window_ && QApplication::focusWidget() != nullptr) return;
    QApplication::setActiveWindow(&window_);
    // The entry gets the focus only when nothing has it, so a focus left elsewhere, such as on the
    // button, is kept.
    if (QApplication::focusWidget() == nullptr) window_.Edit1->setFocus(Qt::MouseFocusReason);
}

QPoint Monkey::SomewhereIn(const QWidget& widget) {
    // std::max keeps the range valid for a widget with no width or height, which gives 0.
    return {random_.Between(0, std::max(0, widget.width() - 1)),
            random_.Between(0, std::max(0, widget.height() - 1))};
}
