// SPDX-License-Identifier: MIT
// What a screen reader gets: the names of the controls and the results.

#include <QAccessible>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "expected_texts.h"
#include "test_registry.h"
#include "window_fixture.h"

namespace {
QString AccessibleText(QObject* object, QAccessible::Text what) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible != nullptr ? accessible->text(what) : QStringLiteral("<none>");
}
QString NameOf(QObject* object) { return AccessibleText(object, QAccessible::Name); }

// What a screen reader would be told: the name changes announced while the
// recorder lives. Qt passes events on only while its accessibility is active,
// which normally a running screen reader switches on.
class AnnouncementRecorder {
public:
    AnnouncementRecorder() {
        platform()->setActive(true);
        announced().clear();
        QAccessible::installUpdateHandler(&Record);
    }
    ~AnnouncementRecorder() {
        QAccessible::installUpdateHandler(nullptr);
        platform()->setActive(false);
    }
    // The names of the objects whose name change was announced, in order.
    static QStringList& announced() {
        static QStringList names;
        return names;
    }

private:
    static QPlatformAccessibility* platform() {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
    static void Record(QAccessibleEvent* event) {
        if (event->type() == QAccessible::NameChanged && event->object() != nullptr)
            announced().append(event->object()->objectName());
    }
};
}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TKalkulacka> window;

private slots:
    void init() { window = OpenFreshWindow(); }
    void cleanup() { window.reset(); }

    // A name holds the caption the user sees, so that speech input can
    // name the control; the currency's full name is its description.
    void names_data() {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("entry") << "Edit1" << "EURO" << "";
        QTest::newRow("zloty") << "RadioButton5" << "Zlote" << "Polsky zloty";
        QTest::newRow("dollar") << "RadioButton6" << "Dolar" << "Americky dolar";
        QTest::newRow("pound") << "RadioButton7" << "Libra" << "Britska libra";
        QTest::newRow("koruna") << "RadioButton8" << "CZK" << "Ceska koruna";
        QTest::newRow("button") << "Prepocitaj" << "Prepocitaj" << "";
        QTest::newRow("from") << "Label1" << "Z" << "";
        QTest::newRow("to") << "Label2" << "Na" << "";
    }
    void names() {
        QFETCH(QString, component);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QWidget* widget = window->findChild<QWidget*>(component);
        QCOMPARE(NameOf(widget), name);
        QCOMPARE(AccessibleText(widget, QAccessible::Description), description);
    }

    void windowName() {
        QCOMPARE(NameOf(window.get()), QStringLiteral("Kalkulacka"));
        QCOMPARE(QAccessible::queryAccessibleInterface(window.get())->role(), QAccessible::Window);
    }

    // A label's text reaches a screen reader as its name; QLabel announces a
    // change of it only while no name is pinned on the label.
    void resultsAreReadAsTheyChange() {
        TypeChooseAndPress(*window, QStringLiteral("-5"), window->RadioButton5);
        QCOMPARE(NameOf(window->Label3), FromUtf8(ExpectedResult("-5", Zlote)));
        QCOMPARE(NameOf(window->Label2), QStringLiteral("Zadaj kladne"));
        QCOMPARE(window->Label3->accessibleName(), QString());
        QCOMPARE(window->Label2->accessibleName(), QString());
    }

    // Each caption the press changes is announced on its label; a press that
    // changes nothing announces nothing.
    void changedCaptionsAreAnnounced() {
        TypeAmount(*window, QStringLiteral("-5"));
        QTest::mouseClick(window->RadioButton5, Qt::LeftButton);
        {
            AnnouncementRecorder recorder;
            QTest::mouseClick(window->Prepocitaj, Qt::LeftButton);
            const QStringList& names = AnnouncementRecorder::announced();
            QCOMPARE(names.count(QStringLiteral("Label2")), 1);
            QCOMPARE(names.count(QStringLiteral("Label3")), 1);
        }
        {
            AnnouncementRecorder recorder;
            QTest::mouseClick(window->Prepocitaj, Qt::LeftButton);
            QVERIFY(!AnnouncementRecorder::announced().contains(QStringLiteral("Label3")));
        }
    }
};

static const bool registered = RegisterTest<AccessibilityTest>();

#include "accessibility_test.moc"
