// Where the window opens: at its stored place when that fits the screen,
// otherwise moved by the least amount onto it.

#include "screen_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "test_registry.h"
#include "window_fixture.h"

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

    // CTest runs this test on several screens (see CMakeLists.txt); those
    // named "...Framed" put a frame of 2 pixels on each side of a window,
    // which then is 626 × 445 in all.
    void windowOpensWhollyOnScreen_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("1920x1080") << "Screen1920x1080" << QPoint(1107, 126);
        QTest::newRow("1366x768") << "Screen1366x768" << QPoint(744, 126);
        QTest::newRow("800x500") << "Screen800x500" << QPoint(178, 59);
        QTest::newRow("1366x768 framed") << "Screen1366x768Framed" << QPoint(740, 126);
        QTest::newRow("800x500 framed") << "Screen800x500Framed" << QPoint(174, 55);
    }
    void windowOpensWhollyOnScreen() {
        QFETCH(QString, screen);
        QFETCH(QPoint, topLeft);
        if (QGuiApplication::primaryScreen()->name() != screen) QSKIP("another screen");
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        const std::unique_ptr<TKalkulacka> window = OpenFreshWindow();
        QCOMPARE(window->frameGeometry().topLeft(), topLeft);
        QCOMPARE(window->size(), QSize(622, 441));
        QVERIFY(available.contains(window->frameGeometry()));
    }
};

static const bool registered = RegisterTest<ScreenPlacementTest>("screen_placement");

#include "screen_placement_test.moc"
