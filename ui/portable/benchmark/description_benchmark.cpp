// SPDX-License-Identifier: MIT
// Time of one ReadFormDescription of the window's stored description
// (ui/unit1.ui), and of its XML alone, with a plain pass over the same bytes
// as the floor. Prints figures; it checks nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "form_description.h"
#include "unit1_declaration.h"
#include "xml_element.h"

using namespace kalkulacka;

namespace {

std::string StoredDescription() {
    std::ifstream file(STORED_DESCRIPTION, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

const std::string kDocument = StoredDescription();

void ReadDescription(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ReadFormDescription(kDocument, kTKalkulackaDeclaration));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kDocument.size()));
}
BENCHMARK(ReadDescription);

void ReadXmlOnly(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ReadXml(kDocument));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kDocument.size()));
}
BENCHMARK(ReadXmlOnly);

// The floor: one pass counting the tags' opening brackets.
void CountBrackets(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::count(kDocument.begin(), kDocument.end(), '<'));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kDocument.size()));
}
BENCHMARK(CountBrackets);

}  // namespace

BENCHMARK_MAIN();
