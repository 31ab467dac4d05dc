// SPDX-License-Identifier: MIT
#include "window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "expected_texts.h"

namespace {
// Fails the running test function; in a child scenario, which runs none,
// ends the process abnormally.
void Fail(const char* message) {
    if (QTest::currentTestFunction() != nullptr)
        QTest::qFail(message, __FILE__, __LINE__);
    else
        qFatal("%s", message);
}

// The polls of WhenReportShows, while they wait.
QList<QPointer<QTimer>>& ReportWaits() {
    static QList<QPointer<QTimer>> waits;
    return waits;
}

bool ReportAwaited() {
    ReportWaits().removeAll(nullptr);
    for (const QPointer<QTimer>& wait : ReportWaits())
        if (wait->isActive()) return true;
    return false;
}
}  // namespace

std::unique_ptr<TKalkulacka> OpenFreshWindow() {
    auto window = std::make_unique<TKalkulacka>();
    window->show();
    QApplication::setActiveWindow(window.get());
    if (!QTest::qWaitForWindowActive(window.get())) Fail("the window did not become active");
    return window;
}

void TypeAmount(TKalkulacka& window, const QString& amount) {
    QTest::mouseClick(window.Edit1, Qt::LeftButton);
    QTest::keyClick(window.Edit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window.Edit1, Qt::Key_Delete);
    QTest::keyClicks(window.Edit1, amount);
}

void TypeChooseAndPress(TKalkulacka& window, const QString& amount, QRadioButton* choice) {
    TypeAmount(window, amount);
    if (choice != nullptr) QTest::mouseClick(choice, Qt::LeftButton);
    // A report that nobody waits for would hold the press for good: it is
    // answered with OK and fails the test.
    ShownReport unexpected;
    if (!ReportAwaited()) {
        WhenReportShows(unexpected, [](QMessageBox& box) {
            Fail(qPrintable(QStringLiteral("an unexpected error report: ") + box.text()));
            ClickButton(box, QStringLiteral("&OK"));
        });
    }
    QTest::mouseClick(window.Prepocitaj, Qt::LeftButton);
}

namespace {
bool WithinScreen(const QMessageBox& box) {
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
    shown.waiting = std::make_unique<QTimer>();
    QTimer* poll = shown.waiting.get();
    QElapsedTimer waited;
    waited.start();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &shown, answer, waited] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            if (waited.hasExpired(kReportDeadlineMilliseconds)) {
                poll->stop();
                Fail("no error report appeared within the deadline");
            }
            return;
        }
        poll->stop();
        shown.caption = box->windowTitle();
        shown.text = box->text();
        shown.icon = box->icon();
        QList<QAbstractButton*> buttons = box->buttons();
        std::sort(buttons.begin(), buttons.end(),
                  [](auto* a, auto* b) { return a->geometry().x() < b->geometry().x(); });
        for (const QAbstractButton* button : buttons) shown.buttons.append(button->text());
        if (box->defaultButton() != nullptr) shown.defaultButton = box->defaultButton()->text();
        shown.withinScreen = WithinScreen(*box);
        answer(*box);
    });
    ReportWaits().append(poll);
    poll->start(10);
}

QString ReportText(const QString& message) {
    return QString::fromStdString(ExpectedReportText(message.toStdString()));
}

void ClickButton(QMessageBox& box, const QString& caption) {
    for (QAbstractButton* button : box.buttons()) {
        if (button->text() == caption) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    Fail(qPrintable(QStringLiteral("the report has no button \"%1\"").arg(caption)));
    box.close();
}
