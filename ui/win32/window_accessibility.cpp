// SPDX-License-Identifier: MIT
#include "window_accessibility.h"

// The annotation's identifiers are defined here, where they are used.
#include <initguid.h>
#include <oleacc.h>

#include "wide_text.h"

namespace kalkulacka {

void AnnotateAccessibility(HWND control, const std::string& name, const std::string& description) {
    // With both texts empty there is nothing to set, so the service is never created.
    if (name.empty() && description.empty()) return;
    IAccPropServices* services = nullptr;
    // If creation fails, for instance where COM is not started on the thread, the control stays
    // unannotated and no error is reported.
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, reinterpret_cast<void**>(&services))))
        return;
    const auto annotate = [&](const MSAAPROPID& property, const std::string& text) {
        // An empty text skips its property, so the system's own value remains.
        if (!text.empty())
            services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                     property, Wide(text).c_str());
    };
    annotate(PROPID_ACC_NAME, name);
    annotate(PROPID_ACC_DESCRIPTION, description);
    // Released once both properties are set.
    services->Release();
}

}  // namespace kalkulacka
