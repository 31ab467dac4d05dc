// SPDX-License-Identifier: MIT
#pragma once
// Answers every error report with OK, the way a user would, and keeps what
// each report showed.

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <vector>

struct SeenReport {
    QString caption;
    QString text;
    QStringList buttons;
    QString answeredWith;
};

class ReportAnswerer : public QObject {
public:
    // choose(n) picks a number below n; it decides how OK is given.
    explicit ReportAnswerer(std::function<int(int)> choose);

    const std::vector<SeenReport>& Seen() const { return seen_; }
    // Something unexpected, e.g. a modal window that is not a report.
    const QStringList& Problems() const { return problems_; }

private:
    void Poll();
    void Answer(QMessageBox& box);

    std::function<int(int)> choose_;
    QTimer poll_;
    std::vector<SeenReport> seen_;
    QStringList problems_;
    // Guarded: the next report's box may be created at the same address.
    QPointer<QMessageBox> answering_;
    int pollsSinceAnswer_ = 0;
};
