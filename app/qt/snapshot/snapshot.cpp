// SPDX-License-Identifier: MIT
// Starts the calculator window on Qt's offscreen platform and saves a picture
// of it: for machines without any display, and as the reference picture of a
// result for the end-to-end test.
// Usage: kalkulacka_snapshot FILE.png [--result TEXT]

#include <QPixmap>
#include <cstdio>
#include <string_view>

#include "application.h"
#include "form.h"
#include "label_caption.h"
#include "unit1.h"

using namespace kalkulacka;

int main(int argc, char** argv) {
    const bool withResult = argc == 4 && std::string_view(argv[2]) == "--result";
    if (argc != 2 && !withResult) {
        std::fprintf(stderr, "usage: %s FILE.png [--result TEXT]\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    RequireDerivedFormResource = true;
    int applicationArgc = 1;
    Application application(applicationArgc, argv);
    application.Initialize();
    application.CreateForm(Kalkulacka);
    if (withResult)
        SetLabelCaption(Kalkulacka->Label3, *Kalkulacka->Description().Find("Label3"),
                        QString::fromUtf8(argv[3]));
    Kalkulacka->show();
    QCoreApplication::processEvents();
    if (!Kalkulacka->grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
