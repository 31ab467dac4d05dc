// Typing, choosing and pressing with real input events, and what the two
// result labels then show ("." as decimal separator).

#include <QTest>

#include "test_registry.h"
#include "window_fixture.h"

namespace {
QString Utf8(const char* text) { return QString::fromUtf8(text); }
}  // namespace

class PressTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TKalkulacka> window;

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
        QTest::addColumn<int>("row");  // 1 Zlote, 2 Dolar, 3 Libra, 4 CZK
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("warning");
        const QString none = QStringLiteral("Na");
        const QString warn = QStringLiteral("Zadaj kladne");
        QTest::newRow("100 Zlote") << "100" << 1 << Utf8("100 € su 431.8 Zlote") << none;
        QTest::newRow("100 Dolar") << "100" << 2 << Utf8("100 € su 108.93 Dolarov") << none;
        QTest::newRow("100 Libra") << "100" << 3 << Utf8("100 € su 89 Libry") << none;
        QTest::newRow("100 CZK") << "100" << 4 << Utf8("100 € su 2702.1 CZK") << none;
        QTest::newRow("1 Zlote") << "1" << 1 << Utf8("1 € su 4.318 Zlote") << none;
        QTest::newRow("1 Dolar") << "1" << 2 << Utf8("1 € su 1.0893 Dolarov") << none;
        QTest::newRow("1 Libra") << "1" << 3 << Utf8("1 € su 0.89 Libry") << none;
        QTest::newRow("1 CZK") << "1" << 4 << Utf8("1 € su 27.021 CZK") << none;
        QTest::newRow("12.34 Zlote") << "12.34" << 1 << Utf8("12.34 € su 53.28412 Zlote") << none;
        QTest::newRow("12.34 CZK") << "12.34" << 4 << Utf8("12.34 € su 333.43914 CZK") << none;
        QTest::newRow("0") << "0" << 1 << Utf8("0 € su 0 Zlote") << none;
        QTest::newRow("-5") << "-5" << 1 << Utf8("-5 € su -21.59 Zlote") << warn;
        QTest::newRow("-0") << "-0" << 1 << Utf8("0 € su 0 Zlote") << none;
        QTest::newRow("1e-400") << "1e-400" << 1 << Utf8("0 € su 0 Zlote") << none;
        QTest::newRow("-1e-400") << "-1e-400" << 1 << Utf8("0 € su 0 Zlote") << none;
        QTest::newRow("0.00001 Libra")
            << "0.00001" << 3 << Utf8("0.00001 € su 8.9E-6 Libry") << none;
        QTest::newRow("0.000001 Zlote")
            << "0.000001" << 1 << Utf8("1E-6 € su 4.318E-6 Zlote") << none;
        QTest::newRow("1e15 Zlote") << "1e15" << 1 << Utf8("1E15 € su 4.318E15 Zlote") << none;
        QTest::newRow("1e15 Libra")
            << "1e15" << 3 << Utf8("1E15 € su 890000000000000 Libry") << none;
        QTest::newRow("123456789 CZK")
            << "123456789" << 4 << Utf8("123456789 € su 3335925895.569 CZK") << none;
        QTest::newRow("inf Dolar") << "inf" << 2 << Utf8("+Inf € su +Inf Dolarov") << none;
        QTest::newRow("-inf Dolar") << "-inf" << 2 << Utf8("-Inf € su -Inf Dolarov") << warn;
        QTest::newRow("spaces around") << "  2.50 " << 4 << Utf8("2.5 € su 67.5525 CZK") << none;
    }
    void results() {
        QFETCH(QString, amount);
        QFETCH(int, row);
        QFETCH(QString, result);
        QFETCH(QString, warning);
        TypeChooseAndPress(*window, amount, Choice(row));
        QCOMPARE(window->Label3->text(), result);
        QCOMPARE(window->Label2->text(), warning);
        QCOMPARE(window->Edit1->text(), amount);
    }

    // The result grows right and down from its place, on one line.
    void resultLabelGrowsFromItsPlace() {
        TypeChooseAndPress(*window, QStringLiteral("123456789"), window->RadioButton8);
        const QLabel* result = window->Label3;
        QCOMPARE(result->pos(), QPoint(76, 213));
        QVERIFY(result->width() >= result->fontMetrics().horizontalAdvance(result->text()));
        QVERIFY(result->height() >= result->fontMetrics().height());
        QVERIFY(result->height() < 2 * result->fontMetrics().lineSpacing());
    }

    void warningGrowsFromItsPlace() {
        const int designedWidth = window->Label2->width();
        TypeChooseAndPress(*window, QStringLiteral("-5"), window->RadioButton5);
        QCOMPARE(window->Label2->pos(), QPoint(415, 56));
        QVERIFY(window->Label2->width() > designedWidth);
        QVERIFY(window->Label2->width() >=
                window->Label2->fontMetrics().horizontalAdvance("Zadaj kladne"));
    }

    // A later non-negative amount takes the warning away again.
    void warningGoesAwayAfterNonNegativeAmount() {
        TypeChooseAndPress(*window, QStringLiteral("-5"), window->RadioButton5);
        QCOMPARE(window->Label2->text(), QStringLiteral("Zadaj kladne"));
        TypeChooseAndPress(*window, QStringLiteral("100"), nullptr);
        QCOMPARE(window->Label3->text(), Utf8("100 € su 431.8 Zlote"));
        QCOMPARE(window->Label2->text(), QStringLiteral("Na"));
    }

    void pressWithoutChoiceChangesNothing() {
        TypeChooseAndPress(*window, QStringLiteral("100"), nullptr);
        QCOMPARE(window->Label3->text(), QString());
        QCOMPARE(window->Label2->text(), QStringLiteral("Na"));
    }

    void negativePressWithoutChoiceWarnsOnly() {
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
        QTest::mouseClick(window->RadioButton8, Qt::LeftButton);  // cannot uncheck the last one
        QVERIFY(window->RadioButton8->isChecked());
    }

    void enterInTheEntryDoesNotPress() {
        QTest::mouseClick(window->RadioButton5, Qt::LeftButton);
        TypeAmount(*window, QStringLiteral("100"));
        QTest::keyClick(window->Edit1, Qt::Key_Return);
        QTest::keyClick(window->Edit1, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(window->Label3->text(), QString());
    }
};

static const bool registered = RegisterTest<PressTest>("press");

#include "press_test.moc"
