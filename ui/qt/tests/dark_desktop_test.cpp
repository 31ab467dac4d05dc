// SPDX-License-Identifier: MIT
// The window on a dark desktop: it keeps its designed colours, so its
// captions stay readable on the light picture, while the error report
// follows the desktop as any dialog does.

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>

#include "test_registry.h"
#include "window_fixture.h"

namespace {
// A dark desktop's palette, as a dark theme gives it: light text on dark
// fills, the unchecked radio circle dark on dark.
QPalette DarkDesktop() {
    QPalette dark(QColor(53, 53, 53), QColor(36, 36, 36));
    dark.setColor(QPalette::Base, QColor(26, 26, 26));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(238, 238, 238));
    return dark;
}

// The relative luminance and contrast ratio of colours on a screen (sRGB).
double Luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& one, const QColor& other) {
    const double lighter = std::max(Luminance(one), Luminance(other));
    const double darker = std::min(Luminance(one), Luminance(other));
    return (lighter + 0.05) / (darker + 0.05);
}

// The strongest contrast in area between what is shown and what is behind
// it: the letters' cores against their background.
double StrongestContrast(const QImage& shown, const QRect& area,
                         const std::function<QColor(QPoint)>& behind) {
    double strongest = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            strongest = std::max(strongest, Contrast(shown.pixelColor(x, y), behind({x, y})));
    return strongest;
}

// A style whose own palette is the desktop's, as a style may have it.
class StyleFollowingTheDesktop : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QPalette standardPalette() const override { return DarkDesktop(); }
};

QRect StyleRect(QStyle::SubElement element, QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(element, &option, button).translated(button->pos());
}
}  // namespace

class DarkDesktopTest : public QObject {
    Q_OBJECT
    QPalette desktop;
    std::unique_ptr<TKalkulacka> window;

    void VerifyReadable() {
        TypeAmount(*window, QStringLiteral("100"));
        const QImage shown = window->grab().toImage();
        const QImage picture = QImage(QStringLiteral(":/images/background.jpg"));
        const auto pictureBehind = [&](QPoint point) {
            return picture.pixelColor(point + QPoint(744, 0));
        };
        QVERIFY(StrongestContrast(shown, window->Label4->geometry(), pictureBehind) >= 4.5);
        for (QRadioButton* choice :
             {window->RadioButton5, window->RadioButton6, window->RadioButton8}) {
            const QColor fill = shown.pixelColor(choice->geometry().bottomRight());
            const auto fillBehind = [&](QPoint) { return fill; };
            const double caption = StrongestContrast(
                shown, StyleRect(QStyle::SE_RadioButtonContents, choice), fillBehind);
            QVERIFY2(caption >= 4.5,
                     qPrintable(choice->text() + QStringLiteral(": ") + QString::number(caption)));
            // The style draws the circle 2.1:1 against white, the same on a
            // light desktop; a dark desktop's own palette drew it 1.1:1.
            const double circle = StrongestContrast(
                shown, StyleRect(QStyle::SE_RadioButtonIndicator, choice), fillBehind);
            QVERIFY2(circle >= 2, qPrintable(choice->text() + QStringLiteral(" circle: ") +
                                             QString::number(circle)));
        }
        const QPalette& buttonColours = window->Prepocitaj->palette();
        QVERIFY(Contrast(buttonColours.color(QPalette::ButtonText),
                         buttonColours.color(QPalette::Button)) >= 4.5);
        const QRect button = StyleRect(QStyle::SE_PushButtonContents, window->Prepocitaj);
        const QColor face = shown.pixelColor(button.topLeft());
        QVERIFY(StrongestContrast(shown, button, [&](QPoint) { return face; }) >= 4.5);
        const QRect edit = window->Edit1->geometry().adjusted(3, 3, -3, -3);
        const QColor editFill = shown.pixelColor(edit.bottomRight());
        QVERIFY(StrongestContrast(shown, edit, [&](QPoint) { return editFill; }) >= 4.5);
    }

private slots:
    void initTestCase() {
        desktop = QApplication::palette();
        QApplication::setPalette(DarkDesktop());
    }
    void cleanupTestCase() { QApplication::setPalette(desktop); }
    void init() { window = OpenFreshWindow(); }
    void cleanup() { window.reset(); }

    // Each caption in the "default" text colour, which a desktop decides,
    // against the picture or the fill behind it; the unchecked radio circles
    // against their fill.
    void captionsAndCirclesReadable() { VerifyReadable(); }

    // The same with a style whose own palette is the desktop's dark one.
    void captionsAndCirclesReadableInAStyleThatFollowsTheDesktop() {
        window.reset();
        const QString style = QApplication::style()->name();
        QApplication::setStyle(new StyleFollowingTheDesktop(QStyleFactory::create(style)));
        QApplication::setPalette(DarkDesktop());
        window = OpenFreshWindow();
        VerifyReadable();
        window.reset();
        QApplication::setStyle(style);
        QApplication::setPalette(DarkDesktop());
    }

    // The window looks as it does on a light desktop, pixel for pixel (the
    // edit left out, where the caret blinks).
    void sameAsOnALightDesktop() {
        QImage onDark = window->grab().toImage();
        window.reset();
        QApplication::setPalette(desktop);
        window = OpenFreshWindow();
        QImage onLight = window->grab().toImage();
        QApplication::setPalette(DarkDesktop());
        QCOMPARE(onDark.size(), onLight.size());
        QPainter(&onDark).fillRect(window->Edit1->geometry(), Qt::black);
        QPainter(&onLight).fillRect(window->Edit1->geometry(), Qt::black);
        QVERIFY(onDark == onLight);
    }

    // The error report is a dialog of the desktop: in its colours.
    void reportFollowsTheDesktop() {
        ShownReport shown;
        QColor reportWindow;
        WhenReportShows(shown, [&](QMessageBox& box) {
            reportWindow = box.palette().color(QPalette::Window);
            ClickButton(box, QStringLiteral("&OK"));
        });
        TypeChooseAndPress(*window, QStringLiteral("abc"), nullptr);
        QCOMPARE(reportWindow, DarkDesktop().color(QPalette::Window));
    }
};

static const bool registered = RegisterTest<DarkDesktopTest>();

#include "dark_desktop_test.moc"
