// SPDX-License-Identifier: MIT
#include "unit1.h"

#include "application.h"
#include "press.h"
#include "unit1_declaration.h"

namespace kalkulacka {

// Null until a window is assigned to it.
TKalkulacka* Kalkulacka = nullptr;

// The base is built from the stored declaration, and then each control pointer is looked up by its
// name with Component.
TKalkulacka::TKalkulacka(QWidget* parent)
    : TForm(kTKalkulackaDeclaration, kTKalkulackaInitialFocus, parent),
      Image1(Component<QLabel>("Image1")),
      Label1(Component<QLabel>("Label1")),
      Label2(Component<QLabel>("Label2")),
      Label3(Component<QLabel>("Label3")),
      Label4(Component<QLabel>("Label4")),
      Prepocitaj(Component<QPushButton>("Prepocitaj")),
      Edit1(Component<QLineEdit>("Edit1")),
      RadioButton5(Component<QRadioButton>("RadioButton5")),
      RadioButton6(Component<QRadioButton>("RadioButton6")),
      RadioButton7(Component<QRadioButton>("RadioButton7")),
      RadioButton8(Component<QRadioButton>("RadioButton8")) {
    // Start receives a table from handler name to code; the Prepocitaj click name is bound to
    // PrepocitajClick with the button as its sender.
    Start({{std::string(kPrepocitajClickName), [this] { PrepocitajClick(Prepocitaj); }}});
}

void TKalkulacka::PrepocitajClick(QObject* Sender) {
    (void)Sender;
    // Sender is ignored; Press reads the window through View and uses the application's current
    // format settings.
    Press(View(), Application::Instance().Settings());
}

}  // namespace kalkulacka
