// SPDX-License-Identifier: MIT
#include "radio_group_keyboard.h"

#include <QKeyEvent>
#include <QRadioButton>

#include "radio_group.h"

namespace kalkulacka {

namespace {
// Owned by the window as its QObject parent, so it is deleted with the window; the button list is
// taken once, when it is made.
class RadioGroupKeyboard : public QObject {
public:
    RadioGroupKeyboard(QWidget* window, QList<QRadioButton*> buttons)
        : QObject(window), buttons_(std::move(buttons)) {
        for (QRadioButton* button : buttons_) {
            button->installEventFilter(this);
            // toggled fires on the button losing its check as well as the one gaining it, so the
            // tab stops are worked out again after each change.
            connect(button, &QRadioButton::toggled, this, [this] { UpdateTabStops(); });
        }
        // Sets the tab stops for the state the buttons start in, before any toggle.
        UpdateTabStops();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int step = StepOf(static_cast<QKeyEvent*>(event));
        const auto position = buttons_.indexOf(static_cast<QRadioButton*>(watched));
        // Keys other than the arrows, and events on objects not in the list, go on to the button
        // as usual.
        if (step == 0 || position < 0) return false;
        // Adding the size keeps the index from going negative: with 3 buttons, position 0 and Up,
        // (0 - 1 + 3) % 3 = 2, the last button.
        QRadioButton* next = buttons_[(position + step + buttons_.size()) % buttons_.size()];
        next->setChecked(true);
        next->setFocus(Qt::TabFocusReason);
        return true;
    }

private:
    static int StepOf(const QKeyEvent* key) {
        // Any modifier except the keypad one, such as Shift or Ctrl with an arrow, leaves the key
        // to the button.
        if (key->modifiers() & ~Qt::KeypadModifier) return 0;
        switch (key->key()) {
            case Qt::Key_Down:
            case Qt::Key_Right:
                return 1;
            case Qt::Key_Up:
            case Qt::Key_Left:
                return -1;
            default:
                return 0;
        }
    }

    void UpdateTabStops() {
        QList<bool> checked;
        for (const QRadioButton* button : buttons_) checked.append(button->isChecked());
        const std::optional<std::size_t> stop =
            RadioGroupTabStop(std::span(checked.constData(), static_cast<std::size_t>(checked.size())));
        for (qsizetype index = 0; index < buttons_.size(); ++index)
            buttons_[index]->setFocusPolicy(stop == static_cast<std::size_t>(index) ? Qt::StrongFocus
                                                                                     : Qt::ClickFocus);
    }

    QList<QRadioButton*> buttons_;
};

// The radio buttons in the window's tab order.
QList<QRadioButton*> RadioButtonsInTabOrder(QWidget* window) {
    QList<QRadioButton*> buttons;
    // One round of the focus chain from the window gives the tab order; only the window's direct
    // children count.
    for (QWidget* widget = window->nextInFocusChain(); widget != window;
         widget = widget->nextInFocusChain())
        if (auto* button = qobject_cast<QRadioButton*>(widget);
            button && button->parentWidget() == window)
            buttons.append(button);
    return buttons;
}
}  // namespace

void KeepRadioGroupKeyboardReachable(QWidget* window) {
    new RadioGroupKeyboard(window, RadioButtonsInTabOrder(window));
}

}  // namespace kalkulacka
