// SPDX-License-Identifier: MIT
// Prints "NAME LEFT TOP WIDTH HEIGHT" for every control of the calculator's
// window (every component the window does not paint beneath the others), as
// the window code places it on this display: their sizes follow the fonts,
// so the end-to-end test clicks where they stand, not in their stored boxes.
// The window is made, never shown.
// Usage: kalkulacka_control_boxes

#include <QWidget>
#include <cstdio>

#include "application.h"
#include "component_layout.h"
#include "form.h"
#include "unit1.h"

using namespace kalkulacka;

int main(int argc, char** argv) {
    if (argc != 1) {
        std::fprintf(stderr, "usage: %s\n", argv[0]);
        return 2;
    }
    RequireDerivedFormResource = true;
    int applicationArgc = 1;
    Application application(applicationArgc, argv);
    application.Initialize();
    application.CreateForm(Kalkulacka);
    int status = 0;
    for (const ComponentDescription& component : Kalkulacka->Description().Components) {
        if (IsPaintedBeneathControls(component.Kind)) continue;
        const auto* control = Kalkulacka->findChild<QWidget*>(QString::fromStdString(component.Name));
        if (control == nullptr) {
            std::printf("no control for %s\n", component.Name.c_str());
            status = 1;
            continue;
        }
        const QRect box = control->geometry();
        std::printf("%s %d %d %d %d\n", component.Name.c_str(), box.left(), box.top(), box.width(),
                    box.height());
    }
    return status;
}
