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
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("topLeft");
        const QRect fullHd(0, 0, 1920, 1080);
        const QRect laptop(0, 0, 1366, 768);
        QTest::newRow("fits") << QRect(1107, 126, 622, 441) << fullHd << QPoint(1107, 126);
        QTest::newRow("touches right and bottom")
            << QRect(1298, 639, 622, 441) << fullHd << QPoint(1298, 639);
        QTest::newRow("out on the right")
            << QRect(1107, 126, 622, 441) << laptop << QPoint(744, 126);
        QTest::newRow("out right and below")
            << QRect(1107, 500, 622, 441) << laptop << QPoint(744, 327);
        QTest::newRow("out left and above") << QRect(-50, -10, 622, 441) << laptop << QPoint(0, 0);
        QTest::newRow("area not at origin")
            << QRect(1107, 126, 622, 441) << QRect(1366, 30, 800, 570) << QPoint(1366, 126);
        QTest::newRow("larger than the area")
            << QRect(1107, 126, 622, 441) << QRect(0, 0, 600, 400) << QPoint(0, 0);
    }
    void leastMove() {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, topLeft);
        QCOMPARE(LeastMoveOnto(frame, available), topLeft);
    }

    // CTest runs this test on several screen sizes (see CMakeLists.txt).
    void windowOpensWhollyOnScreen_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QPoint(1107, 126);
        QTest::newRow("1366x768") << QSize(1366, 768) << QPoint(744, 126);
        QTest::newRow("800x500") << QSize(800, 500) << QPoint(178, 59);
    }
    void windowOpensWhollyOnScreen() {
        QFETCH(QSize, screen);
        QFETCH(QPoint, topLeft);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        if (available.size() != screen) QSKIP("another screen size");
        const std::unique_ptr<TKalkulacka> window = OpenFreshWindow();
        QCOMPARE(window->frameGeometry().topLeft(), topLeft);
        QCOMPARE(window->size(), QSize(622, 441));
    }
};

static const bool registered = RegisterTest<ScreenPlacementTest>("screen_placement");

#include "screen_placement_test.moc"
