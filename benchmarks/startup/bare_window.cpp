// The baseline: an empty Qt 6 window of the calculator's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(622, 441);
    window.show();
    return application.exec();
}
