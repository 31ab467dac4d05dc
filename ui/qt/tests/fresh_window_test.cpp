// The window as it opens: texts, places, fonts, colours, picture and stacking.

#include <QFontDatabase>
#include <QImage>
#include <QTest>

#include "substitute_fonts.h"
#include "test_registry.h"
#include "window_fixture.h"

class FreshWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TKalkulacka> window;

private slots:
    void init() { window = OpenFreshWindow(); }
    void cleanup() { window.reset(); }

    void texts() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Kalkulacka"));
        QCOMPARE(window->Label1->text(), QStringLiteral("Z"));
        QCOMPARE(window->Label4->text(), QStringLiteral("EURO"));
        QCOMPARE(window->Label2->text(), QStringLiteral("Na"));
        QCOMPARE(window->Label3->text(), QString());
        QCOMPARE(window->Edit1->text(), QString());
        QCOMPARE(window->Prepocitaj->text(), QStringLiteral("Prepocitaj"));
        const QList<QRadioButton*> choices{window->RadioButton5, window->RadioButton6,
                                           window->RadioButton7, window->RadioButton8};
        const QStringList captions{"Zlote", "Dolar", "Libra", "CZK"};
        for (int index = 0; index < 4; ++index) {
            QCOMPARE(choices[index]->text(), captions[index]);
            QVERIFY(!choices[index]->isChecked());
        }
        // Not the default button; Enter presses it only while it has the
        // focus (keyboard test).
        QVERIFY(!window->Prepocitaj->isDefault());
    }

    void places_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("RadioButton5") << "RadioButton5" << QPoint(392, 160);
        QTest::newRow("RadioButton6") << "RadioButton6" << QPoint(396, 294);
        QTest::newRow("RadioButton7") << "RadioButton7" << QPoint(396, 100);
        QTest::newRow("RadioButton8") << "RadioButton8" << QPoint(396, 224);
        QTest::newRow("Edit1") << "Edit1" << QPoint(72, 160);
        QTest::newRow("Prepocitaj") << "Prepocitaj" << QPoint(72, 298);
        QTest::newRow("Image1") << "Image1" << QPoint(-744, 0);
        QTest::newRow("Label1") << "Label1" << QPoint(72, 48);
        QTest::newRow("Label4") << "Label4" << QPoint(72, 96);
        QTest::newRow("Label2") << "Label2" << QPoint(415, 56);
        QTest::newRow("Label3") << "Label3" << QPoint(76, 213);
    }
    void places() {
        QFETCH(QString, name);
        QFETCH(QPoint, topLeft);
        const auto* component = window->findChild<QWidget*>(name);
        QVERIFY(component != nullptr);
        QCOMPARE(component->pos(), topLeft);
    }

    void windowAndFixedSizes() {
        QCOMPARE(window->geometry(), QRect(1107, 126, 622, 441));
        QCOMPARE(window->Prepocitaj->size(), QSize(75, 25));
        QCOMPARE(window->Image1->size(), QSize(1376, 992));
        QCOMPARE(window->Edit1->width(), 80);
    }

    // Captions in a substituted face are never clipped.
    void sizesFitCaptions() {
        for (QRadioButton* choice : {window->RadioButton5, window->RadioButton6,
                                     window->RadioButton7, window->RadioButton8}) {
            QVERIFY2(choice->width() > choice->fontMetrics().horizontalAdvance(choice->text()),
                     qPrintable(choice->objectName()));
            QVERIFY(choice->height() >= choice->fontMetrics().height());
        }
        for (QLabel* label : {window->Label1, window->Label4, window->Label2}) {
            QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()),
                     qPrintable(label->objectName()));
            QVERIFY(label->height() >= label->fontMetrics().height());
        }
        QVERIFY(window->Edit1->height() >= window->Edit1->fontMetrics().height());
    }

    void fonts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("substitute");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::newRow("A on RadioButton7") << "RadioButton7"
                                           << "Bauhaus 93"
                                           << "URW Gothic" << true << false;
        QTest::newRow("A on Label4") << "Label4"
                                     << "Bauhaus 93"
                                     << "URW Gothic" << true << false;
        QTest::newRow("B on Label1") << "Label1"
                                     << "Adobe Gothic Std B"
                                     << "DejaVu Sans" << true << false;
        QTest::newRow("B on Label2") << "Label2"
                                     << "Adobe Gothic Std B"
                                     << "DejaVu Sans" << true << false;
        QTest::newRow("C on Label3") << "Label3"
                                     << "Bauhaus 93"
                                     << "URW Gothic" << false << true;
    }
    void fonts() {
        QFETCH(QString, name);
        QFETCH(QString, face);
        QFETCH(QString, substitute);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        const QFont font = window->findChild<QWidget*>(name)->font();
        const QString asked = QFontDatabase::hasFamily(face) ? face : substitute;
        QCOMPARE(font.families(), QStringList{asked});
        QCOMPARE(font.pixelSize(), 29);
        QCOMPARE(font.bold(), bold);
        QCOMPARE(font.italic(), italic);
        const QFontInfo shown(font);
        QCOMPARE(shown.pixelSize(), 29);
        // Where several foundries have the face, the family reads "Face [FOUNDRY]".
        QCOMPARE(shown.family().section(QStringLiteral(" ["), 0, 0), asked);
    }

    // The stored face where it is installed, else its stand-in.
    void faceAskedFor_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("asked");
        const QStringList debian{"DejaVu Sans", "URW Gothic", "Nimbus Sans"};
        QTest::newRow("A missing") << "Bauhaus 93" << debian << "URW Gothic";
        QTest::newRow("A installed")
            << "Bauhaus 93" << (debian + QStringList{"Bauhaus 93"}) << "Bauhaus 93";
        QTest::newRow("A in other letter case")
            << "Bauhaus 93" << QStringList{"BAUHAUS 93"} << "Bauhaus 93";
        QTest::newRow("B missing, vertical mark dropped")
            << "@Adobe Gothic Std B" << debian << "DejaVu Sans";
        QTest::newRow("B from two foundries")
            << "@Adobe Gothic Std B"
            << QStringList{"Adobe Gothic Std B [Adobe]", "Adobe Gothic Std B [Other]"}
            << "Adobe Gothic Std B";
        QTest::newRow("a longer name is another face")
            << "Bauhaus 93" << QStringList{"Bauhaus 93 Extra"} << "URW Gothic";
        QTest::newRow("unknown face left to the toolkit") << "Tahoma" << debian << "Tahoma";
    }
    void faceAskedFor() {
        QFETCH(QString, stored);
        QFETCH(QStringList, installed);
        QFETCH(QString, asked);
        QCOMPARE(InstalledFaceFor(stored, installed), asked);
    }

    void textColours_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("colour");
        const QColor systemText = QPalette().color(QPalette::WindowText);
        QTest::newRow("Label1 red") << "Label1" << QColor(255, 0, 0);
        QTest::newRow("Label2 red") << "Label2" << QColor(255, 0, 0);
        QTest::newRow("Label3 blue") << "Label3" << QColor(0, 0, 255);
        QTest::newRow("Label4 default") << "Label4" << systemText;
        QTest::newRow("RadioButton7 lime") << "RadioButton7" << QColor(0, 255, 0);
        QTest::newRow("RadioButton5 default") << "RadioButton5" << systemText;
    }
    void textColours() {
        QFETCH(QString, name);
        QFETCH(QColor, colour);
        QCOMPARE(window->findChild<QWidget*>(name)->palette().color(QPalette::WindowText), colour);
    }

    // The picture shows through the window and the labels; the radio buttons
    // and the edit are filled with the window colour.
    void pictureAndFills() {
        const QImage picture(QStringLiteral(":/images/background.jpg"));
        QCOMPARE(picture.size(), QSize(1382, 877));
        const QImage shown = window->grab().toImage();
        const QColor windowColour = QPalette().color(QPalette::Base);
        for (const QPoint point :
             {QPoint(0, 0), QPoint(300, 20), QPoint(621, 440), QPoint(200, 400)})
            QCOMPARE(shown.pixelColor(point), picture.pixelColor(point + QPoint(744, 0)));
        // Below the last letter of EURO, inside its label: the picture.
        const QPoint underEuro = window->Label4->geometry().bottomLeft();
        QCOMPARE(shown.pixelColor(underEuro), picture.pixelColor(underEuro + QPoint(744, 0)));
        for (QWidget* filled : {static_cast<QWidget*>(window->RadioButton5),
                                static_cast<QWidget*>(window->RadioButton8)})
            QCOMPARE(shown.pixelColor(filled->geometry().bottomRight()), windowColour);
    }

    // Picture at the bottom, labels over it, the controls over both.
    void stacking() {
        QCOMPARE(window->childAt(300, 400), window->Image1);
        QCOMPARE(window->childAt(window->Label4->geometry().center()), window->Label4);
        TypeChooseAndPress(*window, QStringLiteral("123456789"), window->RadioButton8);
        QCOMPARE(window->Label3->text(), QString::fromUtf8("123456789 € su 3335925895.569 CZK"));
        QVERIFY(window->Label3->geometry().right() > 400);
        const QPoint overlap(400, window->RadioButton8->geometry().center().y());
        QVERIFY(window->Label3->geometry().contains(overlap));
        QCOMPARE(window->childAt(overlap), window->RadioButton8);
    }

    void nothingMovesOnResize() {
        const QRect before = window->RadioButton6->geometry();
        // Only what the window shows is decoded at first; the rest an
        // enlarged window can show (to the picture's box and its bottom edge)
        // once it is enlarged.
        QCOMPARE(window->Image1->pixmap().size(), QSize(622, 441));
        window->resize(1000, 1000);
        QTRY_COMPARE(window->size(), QSize(1000, 1000));
        QCOMPARE(window->RadioButton6->geometry(), before);
        QCOMPARE(window->Image1->geometry(), QRect(-744, 0, 1376, 992));
        QCOMPARE(window->Image1->pixmap().size(), QSize(632, 877));
        const QImage shown = window->grab().toImage();
        const QColor windowColour = QPalette().color(QPalette::Base);
        const QImage picture(QStringLiteral(":/images/background.jpg"));
        // The picture's box ends at x = 632: its column 1375 is the last shown.
        QCOMPARE(shown.pixelColor(631, 100), picture.pixelColor(1375, 100));
        QCOMPARE(shown.pixelColor(631, 876), picture.pixelColor(1375, 876));
        QCOMPARE(shown.pixelColor(632, 100), windowColour);
        QCOMPARE(shown.pixelColor(700, 100), windowColour);  // right of the picture
        QCOMPARE(shown.pixelColor(100, 950), windowColour);  // below it
    }

    void windowIcon() {
        const QList<QSize> sizes = window->windowIcon().availableSizes();
        for (const int side : {16, 32, 48, 64, 128, 256})
            QVERIFY(sizes.contains(QSize(side, side)));
    }
};

static const bool registered = RegisterTest<FreshWindowTest>("fresh_window");

#include "fresh_window_test.moc"
