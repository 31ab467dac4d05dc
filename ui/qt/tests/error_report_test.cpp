// SPDX-License-Identifier: MIT
// The default error report in the running window: its caption, text,
// buttons, and OK going back to the unchanged window.

#include "error_report.h"
#include "exceptions.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <stdexcept>

#include "application.h"
#include "error_report_box.h"
#include "test_registry.h"
#include "window_fixture.h"

using namespace kalkulacka;

namespace {
// The report's text after the message and its empty line.
QString ClosingLines() { return ReportText(QString()).mid(2); }

// What the report box showed of a message, seen through its widgets.
struct ShownMessage {
    QString areaText;          // the text in the message's area
    bool scrolls = false;      // the area has a scroll bar
    bool endReachable = false;  // scrolled to its end, the last line is in view
    bool wholeInView = false;  // without scrolling, all of it is in view
    bool closingWhole = false;  // the "Press ..." lines visible, unclipped, in the box
    int buttons = 0;           // visible buttons in the box
    QString copied;            // the clipboard after Ctrl+C
};

ShownMessage LookAt(QMessageBox& box) {
    ShownMessage seen;
    auto* area = box.findChild<QPlainTextEdit*>(QLatin1String(kReportMessageAreaName));
    if (area != nullptr && area->isVisible()) {
        seen.areaText = area->toPlainText();
        QScrollBar* scrollBar = area->verticalScrollBar();
        seen.scrolls = scrollBar->isVisible() && scrollBar->maximum() > 0;
        seen.wholeInView = scrollBar->maximum() == 0;
        area->moveCursor(QTextCursor::End);
        area->ensureCursorVisible();
        seen.endReachable = area->viewport()->rect().contains(area->cursorRect());
    }
    for (const QLabel* label : box.findChildren<QLabel*>()) {
        if (label->text() != ClosingLines() || !label->isVisible()) continue;
        const QRect place(label->mapTo(&box, QPoint(0, 0)), label->size());
        seen.closingWhole = box.rect().contains(place) &&
                            label->width() >= label->sizeHint().width() &&
                            label->height() >= label->sizeHint().height();
    }
    for (const QAbstractButton* button : box.findChildren<QAbstractButton*>())
        seen.buttons += button->isVisible() ? 1 : 0;
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    seen.copied = QGuiApplication::clipboard()->text();
    return seen;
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
        // A report would have been shown, and answered, before sendEvent returned.
        QCOMPARE(shown.caption, QString());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // The waiting answer is used up by a report of the press.
        TypeChooseAndPress(*window, QStringLiteral("abc"), nullptr);
        QCOMPARE(shown.text, ReportText(QStringLiteral("\"abc\" is an invalid float.")));
    }

    // The other setting of the report: the bare message and OK only.
    void okOnlyMessageBox() {
        Application::Instance().ExceptionDialog = ExceptionDialogKind::OkMessageBox;
        ShownReport shown;
        WhenReportShows(shown, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
        TypeChooseAndPress(*window, QStringLiteral("abc"), nullptr);
        Application::Instance().ExceptionDialog = ExceptionDialogKind::OkCancelDialog;
        QCOMPARE(shown.caption, QStringLiteral("kalkulacka"));
        QCOMPARE(shown.text, QStringLiteral("\"abc\" is an invalid float."));
        QCOMPARE(shown.buttons, QStringList{"OK"});
    }

    // Messages from one letter to the longest entry, with and without spaces
    // and with a NUL byte (shown as the symbol for NUL), on each screen size CTest runs this on: the whole
    // message can be read, the closing lines and the two buttons are shown
    // whole, the box stays on the screen, and Ctrl+C copies the whole report.
    void wholeMessageOnAnyScreen_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("scrolls");
        const int longest = 32767;  // the most the entry takes
        QString words;
        while (words.size() < longest) words += QStringLiteral("word ");
        words.truncate(longest);
        const QString nul(QChar(0));
        QTest::newRow("one letter") << "x" << false;
        QTest::newRow("150 letters of words")
            << QStringLiteral("word ").repeated(30).left(150) << false;
        QTest::newRow("150 letters, no space") << QString(150, QLatin1Char('x')) << false;
        QTest::newRow("NUL byte") << "12" + nul + "34" << false;
        QTest::newRow("longest, no space") << QString(longest, QLatin1Char('x')) << true;
        QTest::newRow("longest, words") << words << true;
        QTest::newRow("longest, NUL bytes") << QString(longest, QChar(0)) << true;
    }
    void wholeMessageOnAnyScreen() {
        QFETCH(QString, amount);
        QFETCH(bool, scrolls);
        QCOMPARE(window->Edit1->maxLength(), 32767);
        // A NUL would end the text a window system shows: the box shows the
        // symbol for NUL in its place.
        const QString message = QString('"' + amount + QStringLiteral("\" is an invalid float."))
                                    .replace(QChar(0), QChar(0x2400));
        ShownReport shown;
        ShownMessage seen;
        WhenReportShows(shown, [&seen](QMessageBox& box) {
            seen = LookAt(box);
            ClickButton(box, QStringLiteral("&OK"));
        });
        window->Edit1->setText(amount);
        QTest::mouseClick(window->Prepocitaj, Qt::LeftButton);

        QCOMPARE(shown.text, ReportText(message));
        QVERIFY(shown.withinScreen);
        QCOMPARE(shown.buttons, (QStringList{"&OK", "Cancel"}));
        QCOMPARE(seen.buttons, 2);
        QVERIFY(seen.closingWhole);
        QCOMPARE(seen.areaText.size(), message.size());
        QVERIFY(seen.areaText == message);
        QCOMPARE(seen.scrolls, scrolls);
        QCOMPARE(seen.wholeInView, !scrolls);
        QVERIFY(seen.endReachable);
        QVERIFY(seen.copied == ReportText(message));
        QVERIFY(window->Edit1->text() == amount);  // OK went back to the window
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
        QVERIFY(shown.text.endsWith(ReportText(QString()).mid(1)));
        QCOMPARE(window->Edit1->text(), amount);  // Return answered OK
    }
};

static const bool registered = RegisterTest<ErrorReportTest>();

#include "error_report_test.moc"
