// SPDX-License-Identifier: MIT
#pragma once
// The calculator window: an amount in euros, four target currencies, the
// button that converts, and the result line.

#include <windows.h>

#include <optional>
#include <string_view>

#include "form.h"

namespace kalkulacka {

class TKalkulacka : public TForm {
public:
    // Reads the description (resource TKALKULACKA, or the one given) and
    // creates the window and its controls, not yet shown. Throws EResNotFound
    // without a description (see RequireDerivedFormResource),
    // EDescriptionError for an invalid one.
    explicit TKalkulacka(HINSTANCE instance,
                         std::optional<std::string_view> storedDescription = std::nullopt);
    ~TKalkulacka() override;

    // Converts the amount in Edit1 to the checked currency.
    void PrepocitajClick(void* Sender);

    // Fields in declaration order.
    TGraphicControl* Image1 = nullptr;
    TGraphicControl* Label1 = nullptr;
    TGraphicControl* Label2 = nullptr;
    TGraphicControl* Label3 = nullptr;
    TGraphicControl* Label4 = nullptr;
    HWND Prepocitaj = nullptr;
    HWND Edit1 = nullptr;
    HWND RadioButton5 = nullptr;
    HWND RadioButton6 = nullptr;
    HWND RadioButton7 = nullptr;
    HWND RadioButton8 = nullptr;
};

extern TKalkulacka* Kalkulacka;

}  // namespace kalkulacka
