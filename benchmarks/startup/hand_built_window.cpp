// SPDX-License-Identifier: MIT
// The third baseline: the calculator's window built by hand in code, with no
// stored description and no reader. It shows what the calculator shows at
// start-up: the same part of the background picture, the same controls and
// captions in the same stand-in faces, sizes and colours, and the window icon.
// What it leaves out is the reading of the description. It does everything
// on the GUI thread, as a plain program does; the calculator decodes the
// picture on a second thread while it reads the description and makes its
// controls, which more than pays for the reading where a second processor is
// free (with one processor, run both under "taskset -c 0").
// Build with -DRESOURCES='"<source>/resources"'.
#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace {
QFont Face(const char* family, bool bold, bool italic) {
    QFont font{QString::fromLatin1(family)};
    font.setPixelSize(29);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void Colour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

void Fill(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QLabel* Label(QWidget* window, const char* text, QPoint place, const QFont& font,
              const QColor* colour) {
    auto* label = new QLabel(QString::fromUtf8(text), window);
    label->setFont(font);
    if (colour != nullptr) Colour(label, *colour);
    label->move(place);
    label->resize(label->sizeHint());
    return label;
}

QRadioButton* Choice(QWidget* window, const char* text, QRect box, const QFont& font,
                     const QColor& fill) {
    auto* choice = new QRadioButton(QString::fromLatin1(text), window);
    choice->setGeometry(box);
    choice->setFont(font);
    Fill(choice, fill);
    choice->adjustSize();
    return choice;
}
}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QString resources = QStringLiteral(RESOURCES);
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        QImageReader reader(resources + QStringLiteral("/icons/kalkulacka-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    application.setWindowIcon(icon);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Kalkulacka"));
    window.setGeometry(1107, 126, 622, 441);
    const QColor windowColour = window.palette().color(QPalette::Base);
    Fill(&window, windowColour);

    const QFont a = Face("URW Gothic", true, false);
    const QFont b = Face("DejaVu Sans", true, false);
    const QFont c = Face("URW Gothic", false, true);
    const QColor red(255, 0, 0), lime(0, 255, 0), blue(0, 0, 255);

    auto* picture = new QLabel(&window);
    picture->setGeometry(-744, 0, 1376, 992);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QImageReader reader(resources + QStringLiteral("/background.jpg"));
    reader.setClipRect(QRect(744, 0, 622, 441));
    picture->setContentsMargins(744, 0, 0, 0);
    picture->setPixmap(QPixmap::fromImage(reader.read()));
    Label(&window, "Z", {72, 48}, b, &red);
    Label(&window, "EURO", {72, 96}, a, nullptr);
    Label(&window, "Na", {415, 56}, b, &red);
    auto* result = new QLabel(&window);
    result->setFont(c);
    Colour(result, blue);
    result->setGeometry(76, 213, 1, 1);

    QRadioButton* zlote = Choice(&window, "Zlote", {392, 160, 90, 37}, a, windowColour);
    QRadioButton* dolar = Choice(&window, "Dolar", {396, 294, 96, 37}, a, windowColour);
    QRadioButton* libra = Choice(&window, "Libra", {396, 100, 86, 37}, a, windowColour);
    Colour(libra, lime);
    QRadioButton* czk = Choice(&window, "CZK", {396, 224, 79, 37}, a, windowColour);
    auto* edit = new QLineEdit(&window);
    edit->setGeometry(72, 160, 80, 23);
    Fill(edit, windowColour);
    edit->resize(edit->width(), edit->sizeHint().height());
    auto* button = new QPushButton(QStringLiteral("Prepocitaj"), &window);
    button->setGeometry(72, 298, 75, 25);
    const QList<QWidget*> tabOrder{zlote, dolar, libra, czk, edit, button};
    for (qsizetype index = 1; index < tabOrder.size(); ++index)
        QWidget::setTabOrder(tabOrder[index - 1], tabOrder[index]);
    for (QRadioButton* other : {dolar, libra, czk}) other->setFocusPolicy(Qt::ClickFocus);
    edit->setFocus();

    window.show();
    return application.exec();
}
