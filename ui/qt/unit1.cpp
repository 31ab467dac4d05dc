// SPDX-License-Identifier: MIT
#include "unit1.h"

#include "application.h"
#include "button_keyboard.h"
#include "label_caption.h"
#include "press.h"
#include "radio_group_keyboard.h"
#include "unit1_declaration.h"
#include "window_accessibility.h"

namespace kalkulacka {

TKalkulacka* Kalkulacka = nullptr;

TKalkulacka::TKalkulacka(QWidget* parent)
    : TForm(TKalkulackaDeclaration, parent),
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
    ConnectStoredEvents({{std::string(PrepocitajClickName),
                          [this](QObject* Sender) { PrepocitajClick(Sender); }}});
    PresentFormsAsWindows();
    KeepRadioGroupKeyboardReachable(this);
    PressFocusedButtonWithEnter(this);
    Edit1->setFocus();  // the user can type the amount at once
}

void TKalkulacka::PrepocitajClick(QObject* Sender) {
    (void)Sender;
    const int checkedRow = CheckedRow([this](std::string_view name) {
        return Component<QRadioButton>(std::string(name).c_str())->isChecked();
    });
    const PressOutcome outcome =
        Press(Edit1->text().toStdString(), checkedRow,
              {Label2->text().toStdString(), Label3->text().toStdString()},
              Application::Instance()->Settings());
    // Only a caption that changes is set again, so that screen readers
    // announce real changes only.
    const auto show = [](QLabel* label, const std::string& caption) {
        const QString text = QString::fromStdString(caption);
        if (label->text() != text) SetLabelCaption(label, text);
    };
    show(Label2, outcome.NewCaptions.Label2);
    show(Label3, outcome.NewCaptions.Label3);
    if (outcome.Error) std::rethrow_exception(outcome.Error);
}

}  // namespace kalkulacka
