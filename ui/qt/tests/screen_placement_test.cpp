// SPDX-License-Identifier: MIT
// Where the window opens: at its stored place when that fits the screen,
// otherwise moved by the least amount onto it.

#include "screen_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "test_registry.h"
#include "window_fixture.h"

using namespace kalkulacka;

class ScreenPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void leastMove_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QMargins>("margins");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("topLeft");
        const QRect fullHd(0, 0, 1920, 1080);
        const QRect laptop(0, 0, 1366, 768);
        const QMargins none;
        QTest::newRow("fits") << QRect(1107, 126, 622, 441) << none << fullHd << QPoint(1107, 126);
        QTest::newRow("touches right and bottom")
            << QRect(1298, 639, 622, 441) << none << fullHd << QPoint(1298, 639);
        QTest::newRow("out on the right")
            << QRect(1107, 126, 622, 441) << none << laptop << QPoint(744, 126);
        QTest::newRow("out right and below")
            << QRect(1107, 500, 622, 441) << none << laptop << QPoint(744, 327);
        QTest::newRow("out left and above")
            << QRect(-50, -10, 622, 441) << none << laptop << QPoint(0, 0);
        QTest::newRow("area not at origin")
            << QRect(1107, 126, 622, 441) << none << QRect(1366, 30, 800, 570) << QPoint(1366, 126);
        QTest::newRow("larger than the area")
            << QRect(1107, 126, 622, 441) << none << QRect(0, 0, 600, 400) << QPoint(0, 0);
        // Each side of the frame counts where it is: 10 + 622 + 30 = 662
        // wide, 20 + 441 + 40 = 501 high.
        const QMargins uneven(10, 20, 30, 40);
        QTest::newRow("frame: fits") << QRect(1107, 126, 622, 441) << uneven << fullHd
                                     << QPoint(1107, 126);
        QTest::newRow("frame: right and bottom borders kept on")
            << QRect(1298, 639, 622, 441) << uneven << fullHd << QPoint(1258, 579);
        QTest::newRow("frame: out on the right")
            << QRect(1107, 126, 622, 441) << uneven << laptop << QPoint(704, 126);
    }
    void leastMove() {
        QFETCH(QRect, frame);
        QFETCH(QMargins, margins);
        QFETCH(QRect, available);
        QFETCH(QPoint, topLeft);
        QCOMPARE(LeastMoveOnto(frame.topLeft(), frame.size(), margins, available), topLeft);
    }

    // CTest runs this test once for each offscreen screen it is tested on,
    // naming the screen and the place the window must open at there; a
    // "-framed" screen puts a frame of 2 pixels on each side of a window.
    void windowOpensWhollyOnScreen() {
        const QString screen = qEnvironmentVariable("KALKULACKA_TEST_SCREEN");
        const QStringList topLeft =
            qEnvironmentVariable("KALKULACKA_EXPECTED_TOP_LEFT").split(QLatin1Char(','));
        QVERIFY2(!screen.isEmpty() && topLeft.size() == 2,
                 "KALKULACKA_TEST_SCREEN and KALKULACKA_EXPECTED_TOP_LEFT name the screen");
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(QStringLiteral("%1x%2").arg(available.width()).arg(available.height()),
                 screen.section(QLatin1Char('-'), 0, 0));

        const std::unique_ptr<TKalkulacka> window = OpenFreshWindow();
        QCOMPARE(window->frameGeometry().topLeft(), QPoint(topLeft[0].toInt(), topLeft[1].toInt()));
        QCOMPARE(window->size(), QSize(622, 441));
        QVERIFY(available.contains(window->frameGeometry()));
    }
};

static const bool registered = RegisterTest<ScreenPlacementTest>();

#include "screen_placement_test.moc"
