// SPDX-License-Identifier: MIT
// Everything without a mouse: reaching and choosing a currency, pressing
// Prepocitaj and answering the error report.

#include <QApplication>
#include <QTest>

#include "expected_texts.h"
#include "test_registry.h"
#include "window_fixture.h"

namespace {
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Return and keypad Enter, as the rows of a data-driven test.
void AddEnterKeys() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

// The names of the widgets Tab visits from the current focus, until it is back.
QStringList TabChain() {
    const QWidget* start = QApplication::focusWidget();
    QStringList visited;
    for (int step = 0; step < 20; ++step) {
        Key(Qt::Key_Tab);
        if (QApplication::focusWidget() == start) break;
        visited.append(QApplication::focusWidget()->objectName());
    }
    return visited;
}
}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TKalkulacka> window;

    // 100 typed, CZK chosen, and Tab from the entry onto the button.
    void FocusTheButtonOverAnAmount() {
        QTest::keyClicks(window->Edit1, QStringLiteral("100"));
        QTest::mouseClick(window->RadioButton8, Qt::LeftButton);
        window->Edit1->setFocus();
        Key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window->Prepocitaj);
    }

private slots:
    void init() { window = OpenFreshWindow(); }
    void cleanup() { window.reset(); }

    void startsInTheEntry() { QCOMPARE(QApplication::focusWidget(), window->Edit1); }

    // While nothing is chosen the first currency stands for the group.
    void tabChainBeforeAChoice() {
        QCOMPARE(TabChain(), (QStringList{"Prepocitaj", "RadioButton5"}));
    }

    // After a choice only the chosen currency is in the chain, at its place.
    void tabChainAfterAChoice() {
        QTest::mouseClick(window->RadioButton7, Qt::LeftButton);
        window->Edit1->setFocus();
        QCOMPARE(TabChain(), (QStringList{"Prepocitaj", "RadioButton7"}));
        QTest::mouseClick(window->RadioButton6, Qt::LeftButton);
        window->Edit1->setFocus();
        QCOMPARE(TabChain(), (QStringList{"Prepocitaj", "RadioButton6"}));
    }

    void arrowsMoveTheChoiceInTabOrder() {
        Key(Qt::Key_Backtab);  // from the entry back to the group
        QCOMPARE(QApplication::focusWidget(), window->RadioButton5);
        QVERIFY(!window->RadioButton5->isChecked());
        Key(Qt::Key_Space);
        QVERIFY(window->RadioButton5->isChecked());
        const QList<QPair<Qt::Key, QRadioButton*>> steps{
            {Qt::Key_Down, window->RadioButton6}, {Qt::Key_Right, window->RadioButton7},
            {Qt::Key_Down, window->RadioButton8}, {Qt::Key_Down, window->RadioButton5},
            {Qt::Key_Up, window->RadioButton8},   {Qt::Key_Left, window->RadioButton7}};
        for (const auto& [key, chosen] : steps) {
            Key(key);
            QCOMPARE(QApplication::focusWidget(), chosen);
            QVERIFY(chosen->isChecked());
        }
    }

    void arrowChoosesEvenWhenNothingWasChosen() {
        Key(Qt::Key_Backtab);
        Key(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), window->RadioButton6);
        QVERIFY(window->RadioButton6->isChecked());
    }

    void convertWithoutMouse() {
        QTest::keyClicks(window->Edit1, QStringLiteral("100"));
        Key(Qt::Key_Tab);
        Key(Qt::Key_Tab);      // the group
        Key(Qt::Key_Down);     // Dolar
        Key(Qt::Key_Backtab);  // Prepocitaj
        QCOMPARE(QApplication::focusWidget(), window->Prepocitaj);
        Key(Qt::Key_Space);
        QCOMPARE(window->Label3->text(), FromUtf8(ExpectedResult("100", Dolar)));
    }

    // Return and keypad Enter press the button that has the focus.
    void enterOnFocusedButtonPressesIt_data() { AddEnterKeys(); }
    void enterOnFocusedButtonPressesIt() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        FocusTheButtonOverAnAmount();
        Key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(window->Label3->text(), FromUtf8(ExpectedResult("100", Czk)));
        // A second press of the key converts the new amount.
        window->Edit1->setText(QStringLiteral("1"));
        Key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(window->Label3->text(), FromUtf8(ExpectedResult("1", Czk)));
    }

    // The button is not the window's default button: Enter in the entry
    // presses nothing.
    void enterInTheEntryPressesNothing_data() { AddEnterKeys(); }
    void enterInTheEntryPressesNothing() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QTest::mouseClick(window->RadioButton8, Qt::LeftButton);
        TypeAmount(*window, QStringLiteral("100"));
        QCOMPARE(QApplication::focusWidget(), window->Edit1);
        Key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(window->Label3->text(), QString());
        // Nor once the button has been pressed by the key before.
        Key(Qt::Key_Tab);
        Key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(window->Label3->text(), FromUtf8(ExpectedResult("100", Czk)));
        TypeAmount(*window, QStringLiteral("1"));
        Key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(window->Label3->text(), FromUtf8(ExpectedResult("100", Czk)));
    }

    // Each modifier Qt reports reaches the window's rule: Return with one
    // held presses nothing, even on the focused button.
    void enterUnderAModifierPressesNothing_data() {
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Shift") << int(Qt::ShiftModifier);
        QTest::newRow("Ctrl") << int(Qt::ControlModifier);
        QTest::newRow("Alt") << int(Qt::AltModifier);
        QTest::newRow("Meta") << int(Qt::MetaModifier);
    }
    void enterUnderAModifierPressesNothing() {
        QFETCH(int, modifiers);
        FocusTheButtonOverAnAmount();
        Key(Qt::Key_Return, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(window->Label3->text(), QString());
        Key(Qt::Key_Return);
        QCOMPARE(window->Label3->text(), FromUtf8(ExpectedResult("100", Czk)));
    }

    // Back from another window, the focus is where the user left it, as it
    // was: the entry's text is not selected as when it is reached with Tab.
    void focusComesBackFromAnotherWindow() {
        QTest::keyClicks(window->Edit1, QStringLiteral("100"));
        for (QWidget* left : {static_cast<QWidget*>(window->Edit1),
                              static_cast<QWidget*>(window->Prepocitaj)}) {
            left->setFocus();
            QWidget other;
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
            QCOMPARE(QApplication::focusWidget(), left);
            QCOMPARE(window->Edit1->selectedText(), QString());
        }
    }

    // Return in the report is its default button, OK.
    void answerReportWithoutMouse() {
        QTest::keyClicks(window->Edit1, QStringLiteral("abc"));
        ShownReport shown;
        WhenReportShows(shown, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
        Key(Qt::Key_Tab);
        Key(Qt::Key_Space);
        QCOMPARE(shown.buttons.size(), 2);
        QVERIFY(window->isVisible());
        QCOMPARE(window->Edit1->text(), QStringLiteral("abc"));
    }
};

static const bool registered = RegisterTest<KeyboardTest>();

#include "keyboard_test.moc"
