// SPDX-License-Identifier: MIT
// The Win32 window's own use of the stored description: the one in its
// resources, the picture it refers to, and a description that lacks a
// component. What the description holds is tested natively beside its reader.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <string_view>

#include "form_description.h"
#include "form_resource.h"
#include "graphics.h"
#include "unit1.h"
#include "unit1_declaration.h"
#include "wide_text.h"

using namespace kalkulacka;

namespace {

std::string_view StoredDescription() {
    HRSRC found = FindResourceW(nullptr, L"TKALKULACKA", MAKEINTRESOURCEW(10));
    if (found == nullptr) return {};
    return {static_cast<const char*>(LockResource(LoadResource(nullptr, found))),
            SizeofResource(nullptr, found)};
}

TEST(StoredDescription, ResourceIsAValidDescriptionOfTheWindow) {
    const FormDescription form = ReadFormDescription(StoredDescription(), kTKalkulackaDeclaration);
    EXPECT_EQ(form.ClassName, kTKalkulackaDeclaration.ClassName);
    EXPECT_EQ(form.Components.size(), std::size(kTKalkulackaComponents));
}

TEST(StoredDescription, PicturePathNamesItsResource) {
    const FormDescription form = ReadFormDescription(StoredDescription(), kTKalkulackaDeclaration);
    const std::wstring name = Wide(PictureResourceName(form.Find("Image1")->Picture));
    EXPECT_NE(FindResourceW(nullptr, name.c_str(), MAKEINTRESOURCEW(10)), nullptr);
}

// The window is not created from a description that lacks a component its
// class declares; the error names the component.
TEST(StoredDescription, LackingAComponentStopsTheWindowsCreation) {
    std::string lacking(StoredDescription());
    const std::string name = "name=\"Label3\"";
    const auto at = lacking.find(name);
    ASSERT_NE(at, std::string::npos);
    lacking.replace(at, name.size(), "name=\"Label3Renamed\"");
    try {
        TKalkulacka window(GetModuleHandleW(nullptr), lacking);
        ADD_FAILURE() << "the window was created";
    } catch (const EDescriptionError& error) {
        EXPECT_STREQ(error.what(),
                     "Invalid description of TKalkulacka: <widget name=\"Label3\">: missing; "
                     "TKalkulacka declares it");
    }
    EXPECT_EQ(Kalkulacka, nullptr);
}

}  // namespace
