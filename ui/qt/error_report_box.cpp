#include "error_report_box.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "error_report.h"

namespace kalkulacka {

namespace {
constexpr int MaximumMessageLines = 12;

QRect AvailableScreenArea(QWidget* parent) {
    QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 640, 480);
}

// The text as shown: each line cut to maximumWidth in the given font, and no
// more than maximumLines lines, keeping the first ones and the last three.
QString ShortenedForScreen(const QString& text, const QFontMetrics& metrics, int maximumWidth,
                           int maximumLines) {
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() > maximumLines) {
        // Keep the start of the message and the closing lines.
        const QStringList tail = lines.mid(lines.size() - 3);
        lines = lines.mid(0, maximumLines - 4);
        lines.append(QStringLiteral("\u2026"));
        lines.append(tail);
    }
    for (QString& line : lines) line = metrics.elidedText(line, Qt::ElideRight, maximumWidth);
    return lines.join(QLatin1Char('\n'));
}

void PrepareBox(QMessageBox& box, QWidget* parent, const QString& caption, const QString& text) {
    box.setIcon(QMessageBox::Critical);
    box.setWindowTitle(caption);
    box.setTextFormat(Qt::PlainText);  // the message is whatever the user typed
    const QRect area = AvailableScreenArea(parent);
    box.setText(
        ShortenedForScreen(text, box.fontMetrics(), area.width() / 2, MaximumMessageLines + 3));
}
}  // namespace

bool ShowErrorReportBox(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox box(parent);
    PrepareBox(box, parent, caption, text);
    QPushButton* ok =
        box.addButton(QString::fromUtf8(ErrorReportOkCaption), QMessageBox::AcceptRole);
    QPushButton* cancel =
        box.addButton(QString::fromUtf8(ErrorReportCancelCaption), QMessageBox::RejectRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == ok;
}

void ShowBareMessageBox(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox box(parent);
    PrepareBox(box, parent, caption, text);
    box.addButton(QMessageBox::Ok);
    box.exec();
}

}  // namespace kalkulacka
