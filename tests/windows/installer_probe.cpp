// SPDX-License-Identifier: MIT
// A helper of the installer's and uninstaller's tests, in these roles.
//   installer_probe hold FILE RELEASE: opens FILE for reading, letting others
//     only read it (so it can be neither written nor deleted), prints "held",
//     and keeps it open until the file RELEASE exists.
//   installer_probe mutex NAME RELEASE, installer_probe event NAME RELEASE:
//     makes a mutex (or an event, an object of another kind) named NAME,
//     prints "held", and keeps it until the file RELEASE exists.
//   Under any other name or with any other arguments it is a planted program:
//     it leaves a mark, an empty file beside itself named after it with ".ran"
//     added, and ends.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cwchar>

namespace {

int LeaveMark() {
    constexpr wchar_t kSuffix[] = L".ran";
    wchar_t path[MAX_PATH + sizeof kSuffix / sizeof kSuffix[0]];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return 1;
    lstrcpyW(path + length, kSuffix);
    const HANDLE mark = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (mark == INVALID_HANDLE_VALUE) return 1;
    CloseHandle(mark);
    return 0;
}

int Hold(const wchar_t* file, const wchar_t* release) {
    const HANDLE held = CreateFileW(file, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (held == INVALID_HANDLE_VALUE) {
        std::printf("cannot open the file: error %lu\n", GetLastError());
        return 1;
    }
    std::printf("held\n");
    std::fflush(stdout);
    while (GetFileAttributesW(release) == INVALID_FILE_ATTRIBUTES) Sleep(100);
    CloseHandle(held);
    return 0;
}

int HoldObject(const wchar_t* kind, const wchar_t* name, const wchar_t* release) {
    const HANDLE object = std::wcscmp(kind, L"mutex") == 0 ? CreateMutexW(nullptr, FALSE, name)
                                                          : CreateEventW(nullptr, TRUE, FALSE, name);
    if (object == nullptr || GetLastError() == ERROR_ALREADY_EXISTS) {
        std::printf("cannot make the object: error %lu\n", GetLastError());
        return 1;
    }
    std::printf("held\n");
    std::fflush(stdout);
    while (GetFileAttributesW(release) == INVALID_FILE_ATTRIBUTES) Sleep(100);
    CloseHandle(object);
    return 0;
}

}  // namespace

int main() {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argv != nullptr && argc == 4 && std::wcscmp(argv[1], L"hold") == 0) return Hold(argv[2], argv[3]);
    if (argv != nullptr && argc == 4 && (std::wcscmp(argv[1], L"mutex") == 0 || std::wcscmp(argv[1], L"event") == 0))
        return HoldObject(argv[1], argv[2], argv[3]);
    return LeaveMark();
}
