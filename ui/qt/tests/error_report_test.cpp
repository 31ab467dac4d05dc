// The default error report in the running window: its caption, text,
// buttons, and OK going back to the unchanged window.

#include "error_report.h"

#include <QTest>
#include <stdexcept>

#include "application.h"
#include "test_registry.h"
#include "window_fixture.h"

using namespace kalkulacka;

namespace {
// Raises an error from its event handler.
class FailingReceiver : public QObject {
public:
    explicit FailingReceiver(std::exception_ptr error) : error_(error) {}
    bool event(QEvent*) override { std::rethrow_exception(error_); }

private:
    std::exception_ptr error_;
};

QString ReportText(const QString& message) {
    return message + QStringLiteral(
                         "\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill "
                         "the program.");
}
}  // namespace

class ErrorReportTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TKalkulacka> window;

private slots:
    void init() { window = OpenFreshWindow(); }
    void cleanup() { window.reset(); }

    void reportOfBadAmount_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("message");
        QTest::newRow("abc") << "abc"
                             << "\"abc\" is an invalid float.";
        QTest::newRow("empty") << ""
                               << "\"\" is an invalid float.";
        QTest::newRow("inner space") << "1 000"
                                     << "\"1 000\" is an invalid float.";
        QTest::newRow("looks like markup") << "<b>5</b>"
                                           << "\"<b>5</b>\" is an invalid float.";
        QTest::newRow("nan") << "nan"
                             << "Invalid floating point operation.";
        QTest::newRow("1e400") << "1e400"
                               << "Floating point overflow.";
    }
    // OK goes back to the window exactly as it was before the press.
    void reportOfBadAmount() {
        QFETCH(QString, amount);
        QFETCH(QString, message);
        TypeChooseAndPress(*window, QStringLiteral("100"), window->RadioButton6);
        const QString resultBefore = window->Label3->text();
        const QRect resultPlace = window->Label3->geometry();

        ShownReport shown;
        WhenReportShows(shown, [](QMessageBox& box) { ClickButton(box, QStringLiteral("&OK")); });
        TypeChooseAndPress(*window, amount, nullptr);

        QCOMPARE(shown.caption, QStringLiteral("kalkulacka"));
        QCOMPARE(shown.text, ReportText(message));
        QCOMPARE(shown.icon, QMessageBox::Critical);
        QCOMPARE(shown.buttons, (QStringList{"&OK", "Cancel"}));
        QCOMPARE(shown.defaultButton, QStringLiteral("&OK"));
        QVERIFY(shown.withinScreen);

        QCOMPARE(window->Edit1->text(), amount);
        QCOMPARE(window->Label3->text(), resultBefore);
        QCOMPARE(window->Label3->geometry(), resultPlace);
        QCOMPARE(window->Label2->text(), QStringLiteral("Na"));
        QVERIFY(window->RadioButton6->isChecked());
        QVERIFY(window->isVisible());
    }

    // The warning written before the chosen product overflows stays.
    void overflowAfterWarningKeepsTheWarning() {
        ShownReport shown;
        WhenReportShows(shown, [](QMessageBox& box) { ClickButton(box, QStringLiteral("&OK")); });
        TypeChooseAndPress(*window, QStringLiteral("-1e308"), window->RadioButton5);
        QCOMPARE(shown.text, ReportText(QStringLiteral("Floating point overflow.")));
        QCOMPARE(window->Label2->text(), QStringLiteral("Zadaj kladne"));
        QCOMPARE(window->Label3->text(), QString());
    }

    // Not only the click: an error escaping any event handler is reported.
    void errorFromAnyHandlerIsReported() {
        FailingReceiver receiver(std::make_exception_ptr(std::runtime_error("Disk full.")));
        ShownReport shown;
        WhenReportShows(shown, [](QMessageBox& box) { ClickButton(box, QStringLiteral("&OK")); });
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&receiver, &event);
        QCOMPARE(shown.text, ReportText(QStringLiteral("Disk full.")));
    }

    void silentAbortIsNotReported() {
        FailingReceiver receiver(std::make_exception_ptr(EAbort("not shown")));
        ShownReport shown;
        WhenReportShows(shown, [](QMessageBox& box) { ClickButton(box, QStringLiteral("&OK")); });
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&receiver, &event);
        QTest::qWait(100);
        QCOMPARE(shown.caption, QString());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // The waiting answer is used up by a report of the press.
        TypeChooseAndPress(*window, QStringLiteral("abc"), nullptr);
        QCOMPARE(shown.text, ReportText(QStringLiteral("\"abc\" is an invalid float.")));
    }

    // The other setting of the report: the bare message and OK only.
    void okOnlyMessageBox() {
        Application::Instance()->ExceptionDialog = ExceptionDialogKind::aedOkMessageBox;
        ShownReport shown;
        WhenReportShows(shown, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
        TypeChooseAndPress(*window, QStringLiteral("abc"), nullptr);
        Application::Instance()->ExceptionDialog = ExceptionDialogKind::aedOkCancelDialog;
        QCOMPARE(shown.caption, QStringLiteral("kalkulacka"));
        QCOMPARE(shown.text, QStringLiteral("\"abc\" is an invalid float."));
        QCOMPARE(shown.buttons, QStringList{"OK"});
    }

    // The longest text the entry takes: the box is shortened to fit the screen.
    void overlongMessageStaysOnScreen() {
        const QString amount(window->Edit1->maxLength(), QLatin1Char('x'));
        ShownReport shown;
        WhenReportShows(shown, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
        window->Edit1->setText(amount);
        QTest::mouseClick(window->Prepocitaj, Qt::LeftButton);
        QVERIFY(shown.withinScreen);
        QVERIFY(shown.text.startsWith(QStringLiteral("\"xxxx")));
        QVERIFY(shown.text.endsWith(QStringLiteral(
            "\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.")));
        QCOMPARE(window->Edit1->text(), amount);  // Return answered OK
    }
};

static const bool registered = RegisterTest<ErrorReportTest>("error_report");

#include "error_report_test.moc"
