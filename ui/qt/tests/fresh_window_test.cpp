// SPDX-License-Identifier: MIT
// The window as it opens: texts, places, fonts, colours, picture and stacking.

#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QTest>
#include <algorithm>

#include "expected_texts.h"
#include "font_faces.h"
#include "form_description.h"
#include "substitute_fonts.h"
#include "test_registry.h"
#include "unit1_declaration.h"
#include "window_fixture.h"

using namespace kalkulacka;

namespace {
FormDescription StoredDescription() {
    QFile file(QStringLiteral(":/TKALKULACKA"));
    if (!file.open(QIODevice::ReadOnly)) qFatal("no stored description");
    const QByteArray document = file.readAll();
    return ReadFormDescription(std::string_view(document.constData(), document.size()),
                               kTKalkulackaDeclaration);
}

QRect RectOf(const Box& box) { return {box.Left, box.Top, box.Width, box.Height}; }

const char* QtClassOf(ComponentKind kind) {
    switch (kind) {
        case ComponentKind::RadioButton:
            return "QRadioButton";
        case ComponentKind::Edit:
            return "QLineEdit";
        case ComponentKind::Button:
            return "QPushButton";
        case ComponentKind::Picture:
        case ComponentKind::Label:
            break;
    }
    return "QLabel";
}
}  // namespace

class FreshWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TKalkulacka> window;

private slots:
    void init() { window = OpenFreshWindow(); }
    void cleanup() { window.reset(); }

    // Every component where the description puts it, with its text and font.
    void componentsAsStored() {
        const FormDescription stored = StoredDescription();
        QCOMPARE(window->windowTitle(), QString::fromStdString(stored.Caption));
        QCOMPARE(window->geometry(), RectOf(stored.Bounds));
        const QStringList installed = QFontDatabase::families();
        const QColor designedText(
            Qt::black);  // the "default" text colour the window was designed in
        QCOMPARE(window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(),
                 static_cast<qsizetype>(stored.Components.size()));
        for (const ComponentDescription& component : stored.Components) {
            const QString name = QString::fromStdString(component.Name);
            auto* widget = window->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
            QVERIFY2(widget != nullptr, qPrintable(name));
            QCOMPARE(widget->metaObject()->className(), QtClassOf(component.Kind));
            QCOMPARE(widget->pos(), RectOf(component.Bounds).topLeft());
            // Labels, radio buttons and the edit's height follow their text.
            if (component.Kind == ComponentKind::Button || component.Kind == ComponentKind::Picture)
                QCOMPARE(widget->size(), RectOf(component.Bounds).size());
            if (component.Kind == ComponentKind::Edit) QCOMPARE(widget->width(), component.Bounds.Width);
            QCOMPARE(widget->property("text").toString(), QString::fromStdString(component.Text));
            QCOMPARE(widget->accessibleName(), QString::fromStdString(component.AccessibleName));
            if (component.Font) {
                const QFont font = widget->font();
                const QString asked = InstalledFaceFor(QString::fromStdString(component.Font->Face), installed);
                QCOMPARE(font.families(), QStringList{asked});
                QCOMPARE(font.pixelSize(), component.Font->PixelSize());
                QCOMPARE(font.bold(), component.Font->Bold);
                QCOMPARE(font.italic(), component.Font->Italic);
                const QFontInfo shown(font);
                QCOMPARE(shown.pixelSize(), component.Font->PixelSize());
                // Where several foundries have the face, the family reads "Face [FOUNDRY]".
                const auto familyOf = [](const QString& face) { return face.section(QStringLiteral(" ["), 0, 0); };
                QCOMPARE(familyOf(shown.family()), familyOf(asked));
                // A bold stand-in in a weight it has, so no font engine emboldens it by its own rule.
                const QStringList styles = QFontDatabase::styles(asked);
                QVERIFY2(!component.Font->Bold || std::any_of(styles.begin(), styles.end(), [&](const QString& style) {
                             return QFontDatabase::weight(asked, style) == font.weight();
                         }) || IsStoredFace(component.Font->Face, asked.toStdString()),
                         qPrintable(asked + QStringLiteral(" has no style of weight ") +
                                    QString::number(font.weight())));
            }
            if (component.Colour) {
                const std::optional<RgbColour> fixed = FixedValueOf(*component.Colour);
                const QColor expected =
                    fixed ? QColor(fixed->Red, fixed->Green, fixed->Blue) : designedText;
                QCOMPARE(widget->palette().color(QPalette::WindowText), expected);
            }
        }
        for (QRadioButton* choice : {window->RadioButton5, window->RadioButton6,
                                     window->RadioButton7, window->RadioButton8})
            QVERIFY(!choice->isChecked());
        // Not the default button; Enter presses it only while it has the
        // focus (keyboard test).
        QVERIFY(!window->Prepocitaj->isDefault());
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

    // Installed families match in any letter case and with a foundry after
    // the name; the rule itself is tested beside it in ui/portable.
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
        QTest::newRow("A's stand-in from two foundries, the first by name")
            << "Bauhaus 93" << QStringList{"URW Gothic [urw]", "URW Gothic [UKWN]"} << "URW Gothic [UKWN]";
        QTest::newRow("a longer name is another face")
            << "Bauhaus 93" << (debian + QStringList{"Bauhaus 93 Extra"}) << "URW Gothic";
        QTest::newRow("unknown face left to the toolkit") << "Tahoma" << debian << "Tahoma";
    }
    void faceAskedFor() {
        QFETCH(QString, stored);
        QFETCH(QStringList, installed);
        QFETCH(QString, asked);
        QCOMPARE(InstalledFaceFor(stored, installed), asked);
    }

    // The picture shows through the window and the labels; the radio buttons
    // and the edit are filled with the window colour.
    void pictureAndFills() {
        const QImage picture(QStringLiteral(":/images/background.jpg"));
        QCOMPARE(picture.size(), QSize(1382, 877));
        const QImage shown = window->grab().toImage();
        const QColor windowColour(Qt::white);  // the designed window colour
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

    // Picture at the bottom, labels over it, the controls over both; a
    // result too long for the room beside the choices is broken, never
    // covered.
    void stacking() {
        QCOMPARE(window->childAt(300, 400), window->Image1);
        QCOMPARE(window->childAt(window->Label4->geometry().center()), window->Label4);
        QCOMPARE(window->childAt(window->RadioButton8->geometry().center()), window->RadioButton8);
        TypeChooseAndPress(*window, QStringLiteral("123456789"), window->RadioButton8);
        QCOMPARE(window->Label3->text(), FromUtf8(ExpectedResult("123456789", Czk)));
        VerifyWhollyShown(*window, *window->Label3);
        QCOMPARE(window->childAt(window->Label3->geometry().center()), window->Label3);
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
        QCOMPARE(window->Image1->geometry(), RectOf(StoredDescription().Find("Image1")->Bounds));
        QCOMPARE(window->Image1->pixmap().size(), QSize(632, 877));
        const QImage shown = window->grab().toImage();
        const QColor windowColour(Qt::white);  // the designed window colour
        const QImage picture(QStringLiteral(":/images/background.jpg"));
        // The picture's box ends at x = 632: its column 1375 is the last shown.
        QCOMPARE(shown.pixelColor(631, 100), picture.pixelColor(1375, 100));
        QCOMPARE(shown.pixelColor(631, 876), picture.pixelColor(1375, 876));
        QCOMPARE(shown.pixelColor(632, 100), windowColour);
        QCOMPARE(shown.pixelColor(700, 100), windowColour);  // right of the picture
        QCOMPARE(shown.pixelColor(100, 950), windowColour);  // below it
    }

    // Enlarged, the window shows every pixel of the picture it can ever show
    // (to the picture's last shown column, 1375, and its last row, 876)
    // exactly as the whole picture decoded at once has them, wherever no
    // control covers it; what it showed before stays as it was.
    void enlargedShowsWholePicture() {
        const QImage before = window->grab().toImage();
        window->resize(1000, 1000);
        QTRY_COMPARE(window->size(), QSize(1000, 1000));
        const QImage shown = window->grab().toImage();
        const QImage picture(QStringLiteral(":/images/background.jpg"));
        const QPoint pictureOrigin(744, 0);  // the picture's pixel drawn at the window's (0, 0)
        QCOMPARE(shown.pixelColor(QPoint(1365, 876) - pictureOrigin), picture.pixelColor(1365, 876));
        QCOMPARE(shown.pixelColor(QPoint(1375, 100) - pictureOrigin), picture.pixelColor(1375, 100));
        int compared = 0;
        for (int y = 0; y < 877; ++y) {
            for (int x = 0; x < 632; ++x) {
                const QPoint point(x, y);
                if (window->childAt(point) != window->Image1) continue;
                if (shown.pixel(point) != picture.pixel(point + pictureOrigin))
                    QFAIL(qPrintable(QStringLiteral("picture differs at (%1, %2)").arg(x).arg(y)));
                ++compared;
            }
        }
        QVERIFY(compared > 500000);  // nearly all of the 632 × 877 pixels
        for (const QPoint point : {QPoint(0, 0), QPoint(621, 440), QPoint(300, 20), QPoint(200, 400)})
            QCOMPARE(shown.pixelColor(point), before.pixelColor(point));
    }

    void windowIcon() {
        const QList<QSize> sizes = window->windowIcon().availableSizes();
        for (const int side : {16, 32, 48, 64, 128, 256})
            QVERIFY(sizes.contains(QSize(side, side)));
    }
};

static const bool registered = RegisterTest<FreshWindowTest>();

#include "fresh_window_test.moc"
