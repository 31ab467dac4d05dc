// SPDX-License-Identifier: MIT
#pragma once
// Random texts a user might type into or paste into the amount entry.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <random>

class RandomInput {
public:
    explicit RandomInput(std::uint64_t seed) : engine_(seed) {}

    // A whole number in [low, high].
    int Between(int low, int high);
    // True with the given chance in percent.
    bool Percent(int chance);

    // A few characters typed one by one: mostly what amounts are made of,
    // sometimes letters, signs, spaces and non-ASCII characters.
    QString TypedText();

    // The bytes of a clipboard text, up to a little more than maximumLength:
    // amounts, huge and tiny numbers, control characters, invalid UTF-8.
    QByteArray PastedBytes(int maximumLength);

private:
    QByteArray NumberLike(int length);
    QByteArray AnyBytes(int length);

    std::mt19937_64 engine_;
};
