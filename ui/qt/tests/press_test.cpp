// SPDX-License-Identifier: MIT
// Typing, choosing and pressing with real input events, and what the two
// result labels then show ("." as decimal separator).

#include <QTest>

#include "expected_texts.h"
#include "test_registry.h"
#include "window_fixture.h"

// Each slot gets a fresh window from init and loses it in cleanup, so no choice, amount or label
// text carries from one test into the next.
class PressTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TKalkulacka> window;

    // Turns a table's row number into the currency to choose: 0 gives nullptr, meaning no choice
    // is made; 1 to 4 give RadioButton5 to RadioButton8, so row 3 chooses RadioButton7.
    QRadioButton* Choice(int order) const {
        const QList<QRadioButton*> rows{nullptr, window->RadioButton5, window->RadioButton6,
                                        window->RadioButton7, window->RadioButton8};
        return rows[order];
    }

private slots:
    void init() { window = OpenFreshWindow(); }
    void cleanup() { window.reset(); }

    void results_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("warning");
        // One row for each expected press, named by its amount and row, for example "100", row 1.
        for (const ExpectedPress& press : ExpectedPresses) {
            const QString amount = FromUtf8(press.Amount);
            QTest::addRow("\"%s\", row %d", qPrintable(amount), press.Row)
                << amount << press.Row
                << FromUtf8(press.Result)
                << FromUtf8(press.Warning);
        }
    }
    void results() {
        QFETCH(QString, amount);
        QFETCH(int, row);
        QFETCH(QString, result);
        QFETCH(QString, warning);
        TypeChooseAndPress(*window, amount, Choice(row));
        QCOMPARE(window->Label3->text(), result);
        QCOMPARE(window->Label2->text(), warning);
        // The entry still holds the typed amount after the press: pressing never rewrites it.
        QCOMPARE(window->Edit1->text(), amount);
    }

    // A short result grows right and down from its place, on one line in
    // its designed font, as designed.
    void shortResultAsDesigned() {
        TypeChooseAndPress(*window, QStringLiteral("100"), window->RadioButton5);
        const QLabel* result = window->Label3;
        // The label keeps its designed place, 76,213, however long its text is.
        QCOMPARE(result->pos(), QPoint(76, 213));
        QCOMPARE(result->font().pixelSize(), 29);
        QVERIFY(!result->wordWrap());
        // Wide enough for the whole text, at least one line high but less than two line spacings,
        // so the text stays on one line.
        QVERIFY(result->width() >= result->fontMetrics().horizontalAdvance(result->text()));
        QVERIFY(result->height() >= result->fontMetrics().height());
        QVERIFY(result->height() < 2 * result->fontMetrics().lineSpacing());
        VerifyWhollyShown(*window, *result);
    }

    // Every character of a result that does not fit beside the choices shows,
    // up to the longest any amount gives: a sign, 15 digits, the separator and
    // an exponent of three digits, on both sides, before " Dolarov".
    void longResultShowsWhole_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("length");  // of the result, in characters
        // 58 characters in all: the two 22-character numbers, 6 characters between them and 8 for
        // " Dolarov"; the plain-notation row expects the same 58.
        QTest::newRow("the longest")
            << "-1.23456789012346E-307" << static_cast<int>(Dolar) << 22 + 6 + 22 + 8;
        QTest::newRow("the longest in plain notation")
            << "-0.0000123456789012346" << static_cast<int>(Dolar) << 58;
        // A length of 0 skips the length check, and the row checks only the result's start, its
        // place and that it is wholly shown.
        QTest::newRow("under CZK") << "12345.67" << static_cast<int>(Czk) << 0;
        QTest::newRow("off the window's edge") << "1234567.89" << static_cast<int>(Dolar) << 0;
        QTest::newRow("the largest")
            << "-1.79769313486231E308" << static_cast<int>(Libra) << 21 + 6 + 21 + 6;
    }
    void longResultShowsWhole() {
        QFETCH(QString, amount);
        QFETCH(int, row);
        QFETCH(int, length);
        TypeChooseAndPress(*window, amount, Choice(row));
        // The result must begin with the first 8 characters of the amount's part before "E":
        // "-1.23456789012346E-307" gives "-1.23456".
        QVERIFY(window->Label3->text().startsWith(amount.section(QLatin1Char('E'), 0, 0).left(8)));
        if (length != 0) QCOMPARE(window->Label3->text().size(), length);
        QCOMPARE(window->Label3->pos(), QPoint(76, 213));
        VerifyWhollyShown(*window, *window->Label3);
    }

    void warningGrowsFromItsPlace() {
        // Read before the press, so the growth is measured against the designed width.
        const int designedWidth = window->Label2->width();
        TypeChooseAndPress(*window, QStringLiteral("-5"), window->RadioButton5);
        // The warning keeps its place at 415,56 and grows only in width, enough for "Zadaj
        // kladne".
        QCOMPARE(window->Label2->pos(), QPoint(415, 56));
        QVERIFY(window->Label2->width() > designedWidth);
        QVERIFY(window->Label2->width() >=
                window->Label2->fontMetrics().horizontalAdvance("Zadaj kladne"));
        VerifyWhollyShown(*window, *window->Label2);
    }

    // A later non-negative amount takes the warning away again.
    void warningGoesAwayAfterNonNegativeAmount() {
        TypeChooseAndPress(*window, QStringLiteral("-5"), window->RadioButton5);
        QCOMPARE(window->Label2->text(), QStringLiteral("Zadaj kladne"));
        TypeChooseAndPress(*window, QStringLiteral("100"), nullptr);
        QCOMPARE(window->Label3->text(), FromUtf8(ExpectedResult("100", Zlote)));
        // "Na" is the warning label's text while there is no warning.
        QCOMPARE(window->Label2->text(), QStringLiteral("Na"));
    }

    void pressWithoutChoiceChangesNothing() {
        // Without a choice the press leaves the result label empty and shows no warning.
        TypeChooseAndPress(*window, QStringLiteral("100"), nullptr);
        QCOMPARE(window->Label3->text(), QString());
        QCOMPARE(window->Label2->text(), QStringLiteral("Na"));
    }

    void negativePressWithoutChoiceWarnsOnly() {
        // A negative amount warns even with no choice, though nothing is converted.
        TypeChooseAndPress(*window, QStringLiteral("-1"), nullptr);
        QCOMPARE(window->Label3->text(), QString());
        QCOMPARE(window->Label2->text(), QStringLiteral("Zadaj kladne"));
    }

    void choosingAnotherUnchecksTheFirst() {
        QTest::mouseClick(window->RadioButton7, Qt::LeftButton);
        QTest::mouseClick(window->RadioButton8, Qt::LeftButton);
        QVERIFY(window->RadioButton8->isChecked());
        QVERIFY(!window->RadioButton7->isChecked());
        QVERIFY(!window->RadioButton5->isChecked() && !window->RadioButton6->isChecked());
        // Clicking the checked button again leaves it checked, so the group always keeps one
        // choice once a choice has been made.
        QTest::mouseClick(window->RadioButton8, Qt::LeftButton);  // cannot uncheck the last one
        QVERIFY(window->RadioButton8->isChecked());
    }

    void enterInTheEntryDoesNotPress() {
        QTest::mouseClick(window->RadioButton5, Qt::LeftButton);
        TypeAmount(*window, QStringLiteral("100"));
        // Return and keypad Enter typed into the entry press nothing: the result stays empty.
        QTest::keyClick(window->Edit1, Qt::Key_Return);
        QTest::keyClick(window->Edit1, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(window->Label3->text(), QString());
    }
};

// Registers PressTest under the name "press", taken from this file's name.
static const bool registered = RegisterTest<PressTest>();

#include "press_test.moc"
