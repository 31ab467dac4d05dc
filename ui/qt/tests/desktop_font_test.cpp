// SPDX-License-Identifier: MIT
// The window with a larger desktop font: the edit and the button take the
// desktop's font, and grow from their stored corners just enough to show it
// whole, covering nothing they did not cover before.

#include <QApplication>
#include <QSet>
#include <QStyleOption>
#include <QTest>

#include "test_registry.h"
#include "window_fixture.h"

namespace {
// The pairs of components whose boxes overlap ("A B", in stored order), the
// picture beneath them all left out.
QSet<QString> Overlaps(const TKalkulacka& window) {
    QList<QWidget*> shown;
    for (const ComponentDescription& component : window.Description().Components)
        if (component.Kind != ComponentKind::Picture)
            shown.append(window.findChild<QWidget*>(QString::fromStdString(component.Name)));
    QSet<QString> pairs;
    for (qsizetype one = 0; one < shown.size(); ++one)
        for (qsizetype other = one + 1; other < shown.size(); ++other)
            if (shown[one]->geometry().intersects(shown[other]->geometry()))
                pairs.insert(shown[one]->objectName() + QLatin1Char(' ') +
                             shown[other]->objectName());
    return pairs;
}
}  // namespace

class DesktopFontTest : public QObject {
    Q_OBJECT
    QFont desktop;

private slots:
    void initTestCase() { desktop = QApplication::font(); }
    void cleanup() { QApplication::setFont(desktop); }

    void captionsWhole_data() {
        QTest::addColumn<int>("points");
        QTest::newRow("12 pt") << 12;
        QTest::newRow("14 pt") << 14;
    }
    void captionsWhole() {
        QFETCH(int, points);
        const QSet<QString> coveredAsDesigned = Overlaps(*OpenFreshWindow());
        QFont larger(desktop.family());
        larger.setPointSize(points);
        QApplication::setFont(larger);
        const std::unique_ptr<TKalkulacka> window = OpenFreshWindow();

        QPushButton& button = *window->Prepocitaj;
        const Box stored = window->Description().Find("Prepocitaj")->Bounds;
        QCOMPARE(button.pos(), QPoint(stored.Left, stored.Top));
        QVERIFY(button.width() > stored.Width);  // the font needs more than the stored box
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        const QRect contents =
            button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
        QVERIFY2(contents.width() >= button.fontMetrics().horizontalAdvance(button.text()),
                 qPrintable(QString::number(contents.width())));
        QVERIFY(contents.height() >= button.fontMetrics().height());
        QVERIFY(window->Edit1->height() >= window->Edit1->fontMetrics().height());
        const QSet<QString> covered = Overlaps(*window);
        QVERIFY2(
            coveredAsDesigned.contains(covered),
            qPrintable(
                QStringList((covered - coveredAsDesigned).values()).join(QStringLiteral(", "))));

        // The longest result keeps clear of the grown button.
        TypeChooseAndPress(*window, QStringLiteral("-1.23456789012346E-307"), window->RadioButton6);
        VerifyWhollyShown(*window, *window->Label3);
    }
};

static const bool registered = RegisterTest<DesktopFontTest>();

#include "desktop_font_test.moc"
