// SPDX-License-Identifier: MIT
// The baselines: an empty Qt 6 window of the calculator's size and, built
// with ONE_LINE_OF_TEXT, the same window showing one line in one of the faces
// the calculator uses. The second shows what any text costs before anything
// the calculator does: the font configuration, the font database, one face.
#include <QApplication>
#include <QWidget>
#ifdef ONE_LINE_OF_TEXT
#include <QLabel>
#endif

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(622, 441);
#ifdef ONE_LINE_OF_TEXT
    auto* line = new QLabel(QString::fromUtf8("100 € su 431.8 Zlote"), &window);
    QFont face(QStringLiteral("URW Gothic"));
    face.setPixelSize(29);
    face.setBold(true);
    line->setFont(face);
    line->move(76, 213);
#endif
    window.show();
    return application.exec();
}
