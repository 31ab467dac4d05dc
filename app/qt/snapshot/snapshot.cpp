// Starts the calculator window on Qt's offscreen platform and saves a picture
// of it: for machines without any display. Usage: kalkulacka_snapshot FILE.png

#include <QPixmap>

#include <cstdio>

#include "application.h"
#include "form.h"
#include "unit1.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.png\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    RequireDerivedFormResource = true;
    int applicationArgc = 1;
    Application application(applicationArgc, argv);
    application.Initialize();
    application.CreateForm(Kalkulacka);
    Kalkulacka->show();
    QCoreApplication::processEvents();
    if (!Kalkulacka->grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
