// SPDX-License-Identifier: MIT
// Time from the stored background picture's bytes to its bitmap: the part
// the window shows at first against the whole picture, decoded alternately.
// Prints the medians. Run by hand under Wine (or on Windows), not a test:
//     kalkulacka_picture_decode_benchmark [ROUNDS]

#include <objbase.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <vector>

#include "graphics.h"

using namespace kalkulacka;

namespace {

double Milliseconds() {
    LARGE_INTEGER frequency;
    LARGE_INTEGER now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&now);
    return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One decoding of the part choosePart picks (the whole picture without it).
double TimeDecoding(std::string_view bytes, const std::function<Box(Extent)>& choosePart) {
    const double start = Milliseconds();
    const DecodedPicture decoded = DecodePicture(bytes, choosePart);
    const double time = Milliseconds() - start;
    if (decoded.Bitmap == nullptr) {
        std::fprintf(stderr, "the picture could not be decoded\n");
        std::exit(1);
    }
    DeleteObject(decoded.Bitmap);
    return time;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 21;
    if (rounds < 1) return 2;
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);  // the decoder is a COM object
    HRSRC found = FindResourceW(nullptr, L"BACKGROUND_JPG", MAKEINTRESOURCEW(10));
    if (found == nullptr) return 1;
    const std::string_view bytes{
        static_cast<const char*>(LockResource(LoadResource(nullptr, found))),
        SizeofResource(nullptr, found)};
    // The calculator's picture box, and its client area as it opens.
    const auto shownAtFirst = [](Extent picture) {
        return PicturePartShown({-744, 0, 1376, 992}, picture, Extent{622, 441});
    };
    TimeDecoding(bytes, nullptr);  // loads the codec
    std::vector<double> part;
    std::vector<double> whole;
    for (int round = 0; round < rounds; ++round) {
        whole.push_back(TimeDecoding(bytes, nullptr));
        part.push_back(TimeDecoding(bytes, shownAtFirst));
    }
    std::printf(
        "medians of %d rounds: part shown at first %.1f ms, whole picture %.1f ms, %.2f x\n",
        rounds, Median(part), Median(whole), Median(part) / Median(whole));
    return 0;
}
