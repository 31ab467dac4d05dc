// SPDX-License-Identifier: MIT
// Kalkulacka: converts an amount in euros to zloty, dollars, pounds or Czech
// koruna.

#include "application.h"
#include "form.h"
#include "unit1.h"

using namespace kalkulacka;

int main(int argc, char** argv) {
    RequireDerivedFormResource = true;
    Application application(argc, argv);
    // Wayland compositors match the window to its desktop entry by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral("sk.kalkulacka.kalkulacka"));
    application.Initialize();
    application.CreateForm(Kalkulacka);
    return application.Run();
}
