// SPDX-License-Identifier: MIT
#include "report_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <cstdio>
#include <cstdlib>

ReportAnswerer::ReportAnswerer(std::function<int(int)> choose) : choose_(std::move(choose)) {
    // The poll runs inside the report's own event loop.
    connect(&poll_, &QTimer::timeout, this, &ReportAnswerer::Poll);
    poll_.start(1);
}

void ReportAnswerer::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) {
        answering_ = nullptr;
        return;
    }
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr) {
        problems_.append(QStringLiteral("a modal window that is no message box: ") +
                         QString::fromLatin1(modal->metaObject()->className()));
        modal->close();
        return;
    }
    if (box == answering_) {
        // An answer that did not close the box is a fault; the mouse ends it.
        if (++pollsSinceAnswer_ == 200) {
            problems_.append(QStringLiteral("the report stayed open after OK by ") +
                             seen_.back().answeredWith);
            for (QAbstractButton* button : box->buttons())
                if (button->text() == QStringLiteral("&OK"))
                    QTest::mouseClick(button, Qt::LeftButton);
        }
        return;
    }
    // Keys reach the box once it has the focus, as for a user.
    if (!box->isActiveWindow()) return;
    answering_ = box;
    pollsSinceAnswer_ = 0;
    Answer(*box);
}

void ReportAnswerer::Answer(QMessageBox& box) {
    SeenReport report{box.windowTitle(), box.text(), {}, {}};
    QAbstractButton* ok = nullptr;
    for (QAbstractButton* button : box.buttons()) {
        report.buttons.append(button->text());
        if (button->text() == QStringLiteral("&OK")) ok = button;
    }
    if (ok == nullptr) {
        // Any other way out of the report ends the program, so stop here.
        std::fprintf(stderr, "FAIL: a report without an OK button: %s\n",
                     qUtf8Printable(report.text));
        std::_Exit(1);
    }
    // Mostly the mouse; the keyboard's access key holds the button down for a
    // moment before it clicks, which adds up over thousands of reports.
    const int way = choose_(20);
    switch (way < 12 ? 0 : way < 18 ? 1 : 2) {
        case 0:
            report.answeredWith = QStringLiteral("a click on OK");
            seen_.push_back(report);
            QTest::mouseClick(ok, Qt::LeftButton);
            break;
        case 1:
            // OK is the default button.
            report.answeredWith = QStringLiteral("Enter");
            seen_.push_back(report);
            QTest::keyClick(&box, Qt::Key_Return);
            break;
        default:
            report.answeredWith = QStringLiteral("its access key Alt+O");
            seen_.push_back(report);
            QTest::keyClick(&box, Qt::Key_O, Qt::AltModifier);
    }
}
