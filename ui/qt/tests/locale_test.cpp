// SPDX-License-Identifier: MIT
// The real window in a locale whose decimal separator is "," and whose
// thousands separator is "." (CTest runs it under de_DE.UTF-8), and a change
// of the locale while the program runs, announced by Qt's LocaleChange event.

#include <QTest>

#include "application.h"
#include "expected_texts.h"
#include "test_registry.h"
#include "window_fixture.h"

namespace {
// The same number texts with "," as the decimal separator: none of the
// expected texts holds a "." for anything else.
QString WithDecimalComma(std::string_view text) {
    return FromUtf8(text).replace(QLatin1Char('.'), QLatin1Char(','));
}

void AnnounceLocaleChange() {
    QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::LocaleChange));
    QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::LocaleChange);
}
}  // namespace

class LocaleTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TKalkulacka> window;
    QByteArray startLocale;

    QRadioButton* Choice(int order) const {
        const QList<QRadioButton*> rows{nullptr, window->RadioButton5, window->RadioButton6,
                                        window->RadioButton7, window->RadioButton8};
        return rows[order];
    }

    // Presses with amount and answers the report with OK; returns its text.
    QString ReportOfPress(const QString& amount) {
        ShownReport shown;
        WhenReportShows(shown, [](QMessageBox& box) { ClickButton(box, QStringLiteral("&OK")); });
        TypeChooseAndPress(*window, amount, nullptr);
        return shown.text;
    }

private slots:
    void initTestCase() {
        startLocale = qgetenv("LC_ALL");
        QCOMPARE(startLocale, QByteArray("de_DE.UTF-8"));
        QCOMPARE(Application::Instance().Settings().DecimalSeparator, ',');
    }
    void init() { window = OpenFreshWindow(); }
    void cleanup() {
        window.reset();
        if (qgetenv("LC_ALL") != startLocale) {
            qputenv("LC_ALL", startLocale);
            AnnounceLocaleChange();
        }
    }

    void resultsWithDecimalComma_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("warning");
        for (const ExpectedPress& press : ExpectedPresses) {
            const QString amount = WithDecimalComma(press.Amount);
            QTest::addRow("\"%s\", row %d", qPrintable(amount), press.Row)
                << amount << press.Row << WithDecimalComma(press.Result) << FromUtf8(press.Warning);
        }
    }
    void resultsWithDecimalComma() {
        QFETCH(QString, amount);
        QFETCH(int, row);
        QFETCH(QString, result);
        QFETCH(QString, warning);
        TypeChooseAndPress(*window, amount, Choice(row));
        QCOMPARE(window->Label3->text(), result);
        QCOMPARE(window->Label2->text(), warning);
    }

    // "." is the thousands separator here: no amount may hold it.
    void amountWithPointIsReported_data() {
        QTest::addColumn<QString>("amount");
        QTest::newRow("decimal point") << "12.5";
        QTest::newRow("grouped thousands") << "1.000,5";
        QTest::newRow("trailing point") << "5.";
    }
    void amountWithPointIsReported() {
        QFETCH(QString, amount);
        TypeChooseAndPress(*window, QStringLiteral("100"), window->RadioButton5);
        QCOMPARE(ReportOfPress(amount),
                 ReportText(QLatin1Char('"') + amount + QStringLiteral("\" is an invalid float.")));
        QCOMPARE(window->Label3->text(), WithDecimalComma(ExpectedResult("100", Zlote)));
    }

    // The separators are read again when Qt announces a changed locale, and
    // the next press reads and writes numbers with them; until then the
    // separators read at start-up stay, whatever the environment says.
    void localeChangeReachesTheNextPress() {
        TypeChooseAndPress(*window, QStringLiteral("12,5"), window->RadioButton5);
        QCOMPARE(window->Label3->text(), WithDecimalComma(ExpectedResult("12.5", Zlote)));

        qputenv("LC_ALL", "en_US.UTF-8");
        TypeChooseAndPress(*window, QStringLiteral("1,5"), nullptr);
        QCOMPARE(window->Label3->text(), WithDecimalComma(ExpectedResult("1.5", Zlote)));

        AnnounceLocaleChange();
        TypeChooseAndPress(*window, QStringLiteral("12.5"), nullptr);
        QCOMPARE(window->Label3->text(), FromUtf8(ExpectedResult("12.5", Zlote)));
        // "," now separates thousands, and so makes the amount no number.
        QCOMPARE(ReportOfPress(QStringLiteral("1,5")),
                 ReportText(QStringLiteral("\"1,5\" is an invalid float.")));
        QCOMPARE(window->Label3->text(), FromUtf8(ExpectedResult("12.5", Zlote)));

        qputenv("LC_ALL", startLocale);
        AnnounceLocaleChange();
        TypeChooseAndPress(*window, QStringLiteral("1,5"), nullptr);
        QCOMPARE(window->Label3->text(), WithDecimalComma(ExpectedResult("1.5", Zlote)));
    }
};

static const bool registered = RegisterTest<LocaleTest>();

#include "locale_test.moc"

using namespace kalkulacka;
