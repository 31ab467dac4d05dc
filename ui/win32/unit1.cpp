// SPDX-License-Identifier: MIT
#include "unit1.h"

#include "application.h"
#include "press.h"
#include "unit1_declaration.h"

namespace kalkulacka {

// Cleared by the destructor, but only when it still refers to the window being destroyed.
TKalkulacka* Kalkulacka = nullptr;

// The base is built first from the declaration and description, so each field's lookup by
// component name runs only after the description has been read.
TKalkulacka::TKalkulacka(HINSTANCE instance, std::optional<std::string_view> storedDescription)
    : TForm(instance, kTKalkulackaDeclaration, kTKalkulackaInitialFocus, storedDescription),
      Image1(Graphic("Image1")),
      Label1(Graphic("Label1")),
      Label2(Graphic("Label2")),
      Label3(Graphic("Label3")),
      Label4(Graphic("Label4")),
      Prepocitaj(Control("Prepocitaj")),
      Edit1(Control("Edit1")),
      RadioButton5(Control("RadioButton5")),
      RadioButton6(Control("RadioButton6")),
      RadioButton7(Control("RadioButton7")),
      RadioButton8(Control("RadioButton8")) {
    // Runs after every field is set, so the handler registered under the click's stored name never
    // sees an unset control.
    Start({{std::string(kPrepocitajClickName), [this] { PrepocitajClick(Prepocitaj); }}});
}

TKalkulacka::~TKalkulacka() {
    if (Kalkulacka == this) Kalkulacka = nullptr;
}

void TKalkulacka::PrepocitajClick(void* Sender) {
    (void)Sender;
    // Sender is ignored, so tests may pass nullptr.
    Press(View(), Application::Instance().Settings());
}

}  // namespace kalkulacka
