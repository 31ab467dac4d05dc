// SPDX-License-Identifier: MIT
#include "window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>

#include "expected_texts.h"

namespace {
// Fails the running test function; in a child scenario, which runs none,
// ends the process abnormally.
void Fail(const char* message) {
    // QTest::currentTestFunction is null outside a test function, where qFail has no test to mark,
    // so the process is ended with qFatal instead.
    if (QTest::currentTestFunction() != nullptr)
        QTest::qFail(message, __FILE__, __LINE__);
    else
        qFatal("%s", message);
}

// The polls of WhenReportShows, while they wait.
QList<QPointer<QTimer>>& ReportWaits() {
    // A function-local static, made on first use; its entries turn null when the ShownReport that
    // owns their timer is destroyed.
    static QList<QPointer<QTimer>> waits;
    return waits;
}

// True while any poll still waits: null entries are pruned first, and a poll stops itself once it
// finds a report or passes its deadline.
bool ReportAwaited() {
    ReportWaits().removeAll(nullptr);
    for (const QPointer<QTimer>& wait : ReportWaits())
        if (wait->isActive()) return true;
    return false;
}
}  // namespace

// Activation is requested and then awaited, so the key and mouse events the tests send reach this
// window; a window that never becomes active fails the test.
std::unique_ptr<TKalkulacka> OpenFreshWindow() {
    auto window = std::make_unique<TKalkulacka>();
    window->show();
    QApplication::setActiveWindow(window.get());
    if (!QTest::qWaitForWindowActive(window.get())) Fail("the window did not become active");
    return window;
}

QList<QWidget*> ControlsOf(const TKalkulacka& window) {
    return {window.RadioButton5, window.RadioButton6, window.RadioButton7,
            window.RadioButton8, window.Edit1,        window.Prepocitaj};
}

void VerifyWhollyShown(const TKalkulacka& window, const QLabel& label) {
    const QString text = label.text();
    const QFontMetrics metrics(label.font());
    const int flags =
        static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    // The text as the label lays it out in its contents rectangle, with its alignment and, when
    // set, word wrapping.
    const QRect laidOut = metrics.boundingRect(label.contentsRect(), flags, text);
    // QVERIFY2 returns from this function on failure, so the later checks run only for a label
    // whose text fits its box.
    QVERIFY2(label.rect().contains(laidOut),
             qPrintable(QStringLiteral("%1 does not fit its box").arg(text)));
    // The lines as the label breaks them, each with the ink of its last letter.
    QStringList lines{text};
    // A wrapped label is broken again with QTextLayout at the contents width, so the last letter
    // of each line can be measured on its own below.
    if (label.wordWrap()) {
        lines.clear();
        QTextLayout layout(text, label.font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label.contentsRect().width());
            lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
        }
        layout.endLayout();
    }
    // boundingRect of a single line counts the overhang of its glyphs, such as an italic slant,
    // which the laid-out rectangle may leave out; the rightmost of all of them is kept.
    int inkRight = laidOut.right();
    for (const QString& line : lines)
        inkRight = std::max(inkRight, metrics.boundingRect(line).right());
    // right() is inclusive, so ink ending at x 99 gives a width of 100 from the label's left edge.
    const QRect shown(label.pos(), QSize(inkRight + 1, label.height()));
    // The client area is the one stored in the window's description, not the widget's current
    // size.
    const QRect client(
        QPoint(0, 0), QSize(window.Description().Bounds.Width, window.Description().Bounds.Height));
    QVERIFY2(client.contains(shown),
             qPrintable(QStringLiteral("%1 passes the window's edge").arg(text)));
    // Every control is tested against the label's whole box, not only against its ink.
    for (const QWidget* control : ControlsOf(window))
        QVERIFY2(!control->geometry().intersects(label.geometry()),
                 qPrintable(control->objectName() + QStringLiteral(" covers ") + text));
}

void TypeAmount(TKalkulacka& window, const QString& amount) {
    // The click gives the entry focus, Ctrl+A selects its text and Delete removes it, so the typed
    // amount replaces whatever was there.
    QTest::mouseClick(window.Edit1, Qt::LeftButton);
    QTest::keyClick(window.Edit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window.Edit1, Qt::Key_Delete);
    QTest::keyClicks(window.Edit1, amount);
}

void TypeChooseAndPress(TKalkulacka& window, const QString& amount, QRadioButton* choice) {
    TypeAmount(window, amount);
    // A null choice leaves the checked currency as it is.
    if (choice != nullptr) QTest::mouseClick(choice, Qt::LeftButton);
    // A report that nobody waits for would hold the press for good: it is
    // answered with OK and fails the test.
    ShownReport unexpected;
    // When a test already waits for a report, that wait answers it, and no second poll is added to
    // look for the same box.
    if (!ReportAwaited()) {
        WhenReportShows(unexpected, [](QMessageBox& box) {
            // The failure is recorded first; clicking OK then ends the box's modal loop so that
            // the click on Prepocitaj can return.
            Fail(qPrintable(QStringLiteral("an unexpected error report: ") + box.text()));
            ClickButton(box, QStringLiteral("&OK"));
        });
    }
    // The click is synchronous: if the press shows a modal report, this returns only after a poll
    // has answered it, and unexpected is then destroyed with its timer.
    QTest::mouseClick(window.Prepocitaj, Qt::LeftButton);
}

namespace {
bool WithinScreen(const QMessageBox& box) {
    // Both the frame, title bar included, and each button mapped to global coordinates must lie in
    // the available area of the box's own screen.
    const QRect available = box.screen()->availableGeometry();
    if (!available.contains(box.frameGeometry())) return false;
    for (const QAbstractButton* button : box.buttons()) {
        const QRect global(button->mapToGlobal(QPoint(0, 0)), button->size());
        if (!available.contains(global)) return false;
    }
    return true;
}
}  // namespace

void WhenReportShows(ShownReport& shown, std::function<void(QMessageBox&)> answer) {
    // The timer belongs to shown, so destroying shown deletes it and ends the polling; the
    // lambda's reference to shown is used only while that timer exists.
    shown.waiting = std::make_unique<QTimer>();
    QTimer* poll = shown.waiting.get();
    // Copied into the lambda after start, so every tick measures from the moment the wait began.
    QElapsedTimer waited;
    waited.start();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &shown, answer, waited] {
        // Only a visible modal QMessageBox counts; any other modal widget keeps the poll waiting.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            // With the 20000 ms deadline and a 10 ms interval, about 2000 ticks pass before the
            // wait fails.
            if (waited.hasExpired(kReportDeadlineMilliseconds)) {
                poll->stop();
                Fail("no error report appeared within the deadline");
            }
            return;
        }
        // Stopped first, so each found box is recorded and answered once.
        poll->stop();
        shown.caption = box->windowTitle();
        shown.text = box->text();
        shown.icon = box->icon();
        QList<QAbstractButton*> buttons = box->buttons();
        // Sorted by x so that the captions follow the left-to-right layout rather than the order
        // buttons() returns.
        std::sort(buttons.begin(), buttons.end(),
                  [](auto* a, auto* b) { return a->geometry().x() < b->geometry().x(); });
        for (const QAbstractButton* button : buttons) shown.buttons.append(button->text());
        if (box->defaultButton() != nullptr) shown.defaultButton = box->defaultButton()->text();
        shown.withinScreen = WithinScreen(*box);
        answer(*box);
    });
    // Registered so that TypeChooseAndPress sees this wait and does not add its own.
    ReportWaits().append(poll);
    // Ticks every 10 ms from the event loop, including the modal loop a report runs.
    poll->start(10);
}

QString ReportText(const QString& message) {
    // A round trip through std::string, which Qt converts as UTF-8 in both directions.
    return QString::fromStdString(ExpectedReportText(message.toStdString()));
}

void ClickButton(QMessageBox& box, const QString& caption) {
    for (QAbstractButton* button : box.buttons()) {
        // Captions compare exactly, mnemonic ampersand included, as in "&OK".
        if (button->text() == caption) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    // Without a matching button the box is closed after the failure, so its modal loop still ends
    // and the test can go on.
    Fail(qPrintable(QStringLiteral("the report has no button \"%1\"").arg(caption)));
    box.close();
}
