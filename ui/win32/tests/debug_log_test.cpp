// SPDX-License-Identifier: MIT
// The debug log at a path with letters outside the ANSI code page.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "debug_log.h"
#include "wide_text.h"

namespace {

using namespace kalkulacka;

// The names in the folder besides "." and ".."; empty when the folder cannot be searched.
std::vector<std::wstring> FilesIn(const std::wstring& folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") names.push_back(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

// "Ľuboš €": Ľ is in no Western code page, € and š in no Central European
// one before Windows' own.
TEST(DebugLog, WritesToAPathOfAnyLetters) {
    wchar_t temporary[MAX_PATH];
    ASSERT_NE(GetTempPathW(MAX_PATH, temporary), 0u);
    const std::wstring folder = std::wstring(temporary) + L"\u013Dubo\u0161 \u20AC";
    const std::wstring log = folder + L"\\kalkulacka.log";
    // Leftovers of an earlier run are removed first, so CreateDirectoryW can succeed.
    DeleteFileW(log.c_str());
    RemoveDirectoryW(folder.c_str());
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));

    const std::string frame = "$0040A1B2";
    // The first entry carries one frame line and the second none.
    AppendHandleExceptionToDebugLog(Utf8(log), "\"abc\" is an invalid float", {&frame, 1});
    AppendHandleExceptionToDebugLog(Utf8(log), "Floating point overflow", {});

    std::string written;
    // Opened as binary, so the bytes are compared without newline translation.
    if (FILE* file = _wfopen(log.c_str(), L"rb")) {
        char buffer[256];
        for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            written.append(buffer, count);
        std::fclose(file);
    }
    // Each entry is one line, with its frames after it indented by two spaces.
    EXPECT_EQ(written,
              "TApplication.HandleException \"abc\" is an invalid float\n  $0040A1B2\n"
              "TApplication.HandleException Floating point overflow\n");
    // Exactly one file is in the folder: the log, under its own name.
    EXPECT_EQ(FilesIn(folder), std::vector<std::wstring>{L"kalkulacka.log"});
    DeleteFileW(log.c_str());
    RemoveDirectoryW(folder.c_str());
}

}  // namespace
