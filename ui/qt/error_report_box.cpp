// SPDX-License-Identifier: MIT
#include "error_report_box.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocumentFragment>
#include <QStyle>
#include <QTextLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <optional>

#include "error_report.h"
#include "report_message_area.h"
#include "geometry.h"
#include "window_on_screen.h"

namespace kalkulacka {

namespace {
// Beside the text, the area keeps its document's margin on each side, and
// room for the text cursor and for rounding.
int AreaSlack(const QPlainTextEdit& area) {
    return static_cast<int>(std::ceil(2 * area.document()->documentMargin())) + 2;
}

// The message's height in the text area, wrapped to lines of at most width
// pixels as the area wraps it.
int WrappedHeight(const QPlainTextEdit& area, const QString& message, int width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal height = 0;
    for (const QString& paragraph : message.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, area.font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max(1, width - AreaSlack(area)));
            height += line.height();
        }
        layout.endLayout();
    }
    return static_cast<int>(std::ceil(height)) + AreaSlack(area);
}

int NaturalWidth(const QPlainTextEdit& area, const QString& message) {
    const QFontMetrics metrics(area.font());
    int widest = 0;
    for (const QString& line : message.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest + AreaSlack(area);
}

// A message box whose message sits in a text area that is given the room the
// screen leaves: as big as the message where it fits (it then reads like a
// label), otherwise as big as the room, scrolling. Its text() stays the
// whole report.
class ReportBox : public QMessageBox {
public:
    ReportBox(QWidget* parent, const QString& caption, const ErrorReport& report)
        : QMessageBox(parent), report_(report) {
        const QString message = QString::fromStdString(report.Message);
        const QString closingLines = QString::fromStdString(report.ClosingLines);
        setIcon(QMessageBox::Critical);
        setWindowTitle(caption);
        setTextFormat(Qt::PlainText);  // the message is whatever the user typed
        setText(closingLines.isEmpty() ? message : message + QStringLiteral("\n\n") + closingLines);

        messageArea_ = new QPlainTextEdit(this);
        messageArea_->setObjectName(QLatin1String(kReportMessageAreaName));
        messageArea_->setPlainText(message);
        messageArea_->setReadOnly(true);
        messageArea_->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                              Qt::TextSelectableByKeyboard);
        messageArea_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        messageArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        messageArea_->setFrameShape(QFrame::NoFrame);
        QPalette palette = messageArea_->palette();
        palette.setBrush(QPalette::Base, palette.brush(QPalette::Window));
        messageArea_->setPalette(palette);
        messageArea_->installEventFilter(this);

        closing_ = new QLabel(closingLines, this);
        closing_->setTextFormat(Qt::PlainText);

        // In the place of the box's own label, which keeps the whole text
        // hidden; the closing lines below it, where a message box puts its
        // second text.
        QLabel* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        auto* grid = qobject_cast<QGridLayout*>(layout());
        int row = 0, column = 1, rows = 1, columns = 1;
        if (grid != nullptr && label != nullptr)
            grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
        if (label != nullptr) label->hide();
        if (grid != nullptr) {
            grid->addWidget(messageArea_, row, column, rows, columns);
            grid->addWidget(closing_, row + rows, column, 1, columns);
        }
        closing_->setVisible(!closingLines.isEmpty());
        // Between message and closing lines an empty line, as in the text;
        // both start where the area's text starts.
        const int textStart = static_cast<int>(messageArea_->document()->documentMargin());
        closing_->setContentsMargins(
            textStart, closingLines.isEmpty() ? 0 : fontMetrics().lineSpacing(), 0, 0);
    }

    int exec() override {
        Arrange();
        return QMessageBox::exec();
    }

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);  // sizes the box its own way
        if (size() != size_) setFixedSize(size_);
        MoveOntoScreen();
        if (QPushButton* button = defaultButton()) button->setFocus();
    }

    bool event(QEvent* event) override {
        const bool result = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest && size_.isValid() && size() != size_)
            setFixedSize(size_);
        return result;
    }

    // Ctrl+C copies the report (ErrorReport::CopiedText).
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Copy)) {
            CopyReport();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == messageArea_ && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            CopyReport();
            return true;
        }
        return QMessageBox::eventFilter(watched, event);
    }

private:
    void CopyReport() {
        const QString selected = messageArea_->textCursor().selection().toPlainText();
        QGuiApplication::clipboard()->setText(
            QString::fromStdString(report_.CopiedText(selected.toStdString())));
    }

    QScreen* TargetScreen() const {
        QScreen* target = parentWidget() != nullptr ? parentWidget()->screen() : screen();
        return target != nullptr ? target : QGuiApplication::primaryScreen();
    }

    // The frame the window system will draw: reported once there is a native
    // window, otherwise a title bar and borders of the style's size.
    QMargins ExpectedFrame() const {
        if (const QWindow* native = windowHandle(); native != nullptr && !native->frameMargins().isNull())
            return native->frameMargins();
        const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
        return {border, style()->pixelMetric(QStyle::PM_TitleBarHeight) + border, border, border};
    }

    void Arrange() {
        QWidget* buttons = findChild<QDialogButtonBox*>();
        // What the box needs beside the message, and above and below it.
        messageArea_->setFixedSize(0, 0);
        closing_->hide();
        if (buttons != nullptr) buttons->hide();
        layout()->invalidate();
        layout()->activate();
        const int otherWidth = layout()->totalMinimumSize().width();
        closing_->setVisible(!closing_->text().isEmpty());
        if (buttons != nullptr) buttons->show();
        layout()->invalidate();
        layout()->activate();
        const int otherHeight = layout()->totalMinimumSize().height();

        const QRect available = TargetScreen()->availableGeometry();
        const QMargins frame = ExpectedFrame();
        const QString message = messageArea_->toPlainText();
        const ReportMessageArea area = PlaceReportMessage(
            {available.width(), available.height(), frame.left() + frame.right(),
             frame.top() + frame.bottom(), otherWidth, otherHeight},
            NaturalWidth(*messageArea_, message),
            [&](int width) { return WrappedHeight(*messageArea_, message, width); });
        messageArea_->setVerticalScrollBarPolicy(area.Scrolled ? Qt::ScrollBarAlwaysOn
                                                               : Qt::ScrollBarAlwaysOff);
        messageArea_->setFixedSize(area.Width, area.Height);
        layout()->invalidate();
        layout()->activate();
        size_ = layout()->totalMinimumSize();
    }

    // Centred on the window it reports for (or the screen), and wholly on the
    // screen with its frame.
    void MoveOntoScreen() {
        const QSize framed = size_.grownBy(ExpectedFrame());
        std::optional<Box> owner;
        if (parentWidget() != nullptr) owner = BoxOf(parentWidget()->window()->frameGeometry());
        const Box placed = PlacedOverOwner({framed.width(), framed.height()}, owner,
                                           BoxOf(TargetScreen()->availableGeometry()));
        move(placed.Left, placed.Top);
    }

    const ErrorReport& report_;
    QPlainTextEdit* messageArea_ = nullptr;
    QLabel* closing_ = nullptr;
    QSize size_;
};

}  // namespace

namespace {
// Once the box has closed, the window it reported for takes the keyboard
// back. A window manager gives it back by itself; with none (a kiosk, a bare
// X server) the input focus would stay with the closed box, and keys would
// reach no window any more. A Wayland compositor always gives it back, and
// lets no window take it itself.
class KeyboardReturn {
public:
    explicit KeyboardReturn(QWidget* parent) : window_(parent != nullptr ? parent->window() : nullptr) {}
    KeyboardReturn(const KeyboardReturn&) = delete;
    KeyboardReturn& operator=(const KeyboardReturn&) = delete;
    ~KeyboardReturn() {
        if (window_ != nullptr && window_->isVisible() &&
            !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            window_->activateWindow();
    }

private:
    QPointer<QWidget> window_;
};
}  // namespace

bool ShowErrorReportBox(QWidget* parent, const QString& caption, const ErrorReport& report) {
    const KeyboardReturn keyboardReturn(parent);
    ReportBox box(parent, caption, report);
    if (report.Kind == ExceptionDialogKind::OkMessageBox) {
        box.addButton(QMessageBox::Ok);
        box.exec();
        return true;
    }
    QPushButton* ok =
        box.addButton(QString::fromUtf8(kErrorReportOkCaption), QMessageBox::AcceptRole);
    QPushButton* cancel =
        box.addButton(QString::fromUtf8(kErrorReportCancelCaption), QMessageBox::RejectRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == ok;
}

}  // namespace kalkulacka
