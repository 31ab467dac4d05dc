// SPDX-License-Identifier: MIT
#include "backtrace.h"

#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace kalkulacka {

std::vector<std::string> CurrentBacktrace() {
    void* frames[64];
    // At most 64 frames are taken, so a deeper stack loses its outermost frames.
    const int count = backtrace(frames, 64);
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count),
                                                         &std::free);
    std::vector<std::string> lines;
    if (!symbols) return lines;
    // Index 0 is this function's own frame, so the list begins with its caller.
    for (int index = 1; index < count; ++index)
        lines.emplace_back(symbols.get()[index]);  // skip ourselves
    return lines;
}

}  // namespace kalkulacka
