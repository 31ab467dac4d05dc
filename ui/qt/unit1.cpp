#include "unit1.h"

#include "application.h"
#include "button_keyboard.h"
#include "conversion.h"
#include "label_caption.h"
#include "radio_group_keyboard.h"
#include "window_accessibility.h"

TKalkulacka* Kalkulacka = nullptr;

TKalkulacka::TKalkulacka(QWidget* parent)
    : TForm(staticMetaObject, parent),
      Image1(findChild<QLabel*>(QStringLiteral("Image1"))),
      Label1(findChild<QLabel*>(QStringLiteral("Label1"))),
      Label2(findChild<QLabel*>(QStringLiteral("Label2"))),
      Label3(findChild<QLabel*>(QStringLiteral("Label3"))),
      Label4(findChild<QLabel*>(QStringLiteral("Label4"))),
      Prepocitaj(findChild<QPushButton*>(QStringLiteral("Prepocitaj"))),
      Edit1(findChild<QLineEdit*>(QStringLiteral("Edit1"))),
      RadioButton5(findChild<QRadioButton*>(QStringLiteral("RadioButton5"))),
      RadioButton6(findChild<QRadioButton*>(QStringLiteral("RadioButton6"))),
      RadioButton7(findChild<QRadioButton*>(QStringLiteral("RadioButton7"))),
      RadioButton8(findChild<QRadioButton*>(QStringLiteral("RadioButton8"))) {
    PresentFormsAsWindows();
    KeepRadioGroupKeyboardReachable(this);
    PressFocusedButtonWithEnter(this);
    if (Edit1 != nullptr) Edit1->setFocus();  // the user can type the amount at once
}

void TKalkulacka::PrepocitajClick(QObject* Sender) {
    (void)Sender;
    const int checkedRow = CheckedRow([this](std::string_view name) {
        const auto* choice = findChild<QRadioButton*>(QString::fromUtf8(name));
        return choice != nullptr && choice->isChecked();
    });

    Captions captions{Label2->text().toStdString(), Label3->text().toStdString()};
    // Captions written before a failure stay written, as on success.
    struct ShowCaptions {
        TKalkulacka* window;
        Captions& captions;
        ~ShowCaptions() {
            const QString warning = QString::fromStdString(captions.Label2);
            const QString result = QString::fromStdString(captions.Label3);
            if (window->Label2->text() != warning) SetLabelCaption(window->Label2, warning);
            if (window->Label3->text() != result) SetLabelCaption(window->Label3, result);
        }
    } show{this, captions};
    Convert(Edit1->text().toStdString(), checkedRow, Application::Instance()->Settings(), captions);
}
