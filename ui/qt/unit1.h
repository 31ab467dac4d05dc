// SPDX-License-Identifier: MIT
#pragma once
// The calculator window: an amount in euros, four target currencies, the
// button that converts, and the result line.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "form.h"

namespace kalkulacka {

class TKalkulacka : public TForm {
    Q_OBJECT
public:
    explicit TKalkulacka(QWidget* parent = nullptr);

    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QPushButton* Prepocitaj;
    QLineEdit* Edit1;
    QRadioButton* RadioButton5;
    QRadioButton* RadioButton6;
    QRadioButton* RadioButton7;
    QRadioButton* RadioButton8;

    // Converts the amount in Edit1 to the checked currency.
    void PrepocitajClick(QObject* Sender);
};

extern TKalkulacka* Kalkulacka;

}  // namespace kalkulacka
