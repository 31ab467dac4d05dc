// SPDX-License-Identifier: MIT
#include "random_input.h"

#include <array>

int RandomInput::Between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(engine_);
}

bool RandomInput::Percent(int chance) { return Between(1, 100) <= chance; }

QString RandomInput::TypedText() {
    static const QString digits = QStringLiteral("0123456789");
    if (Percent(75)) {
        // An amount as people type them: sign, digits, a fraction, an exponent.
        QString amount = Percent(20) ? QStringLiteral("-") : QString();
        for (int index = Between(1, 7); index > 0; --index) amount.append(digits.at(Between(0, 9)));
        if (Percent(40)) {
            amount.append(Percent(80) ? QLatin1Char('.') : QLatin1Char(','));
            for (int index = Between(0, 4); index > 0; --index)
                amount.append(digits.at(Between(0, 9)));
        }
        if (Percent(5)) amount.append(QLatin1Char('e') + QString::number(Between(-320, 320)));
        return amount;
    }
    static const QString amountMarks = QStringLiteral(".,-+eE ");
    // Letters, the euro sign, Slovak letters, a fraction, a full-width digit
    // and a non-breaking space.
    static const QString others = QStringLiteral("abcxyzINFAN\u20ac\u017e\u00e1\u00bd\uff11\u00a0");
    QString text;
    for (int index = Between(0, 12); index > 0; --index) {
        const int kind = Between(1, 10);
        const QString& from = kind <= 6 ? digits : kind <= 9 ? amountMarks : others;
        text.append(from.at(Between(0, static_cast<int>(from.size()) - 1)));
    }
    return text;
}

QByteArray RandomInput::PastedBytes(int maximumLength) {
    // A euro sign, then invalid UTF-8: a UTF-16 byte order mark, an
    // encoded surrogate, an overlong slash.
    static const std::array<const char*, 24> special{
        "",         " ",    "0",     "-0",       "1.5",          "1,5",
        "-1",       "100",  "1e308", "-1e308",   "1e309",        "1e-400",
        "4.9e-324", "NaN",  "Inf",   "-Inf",     "0x10",         "\u20ac100",
        "12 345",   "1\n2", "\t7\t", "\xff\xfe", "\xed\xa0\x80", "\xc0\xaf"};
    // Long texts are rare: laying them out is what costs time.
    switch (Percent(90) ? Between(1, 4) : Between(5, 6)) {
        case 1:
            return QByteArray(special[static_cast<std::size_t>(Between(0, special.size() - 1))]);
        case 2:
            return NumberLike(Between(1, 40));
        case 3:
            return NumberLike(Between(300, 420));  // around the largest double
        case 4:
            return AnyBytes(Between(1, 60));
        case 5: {
            // Filling the entry to its maximum length, and past it.
            const QByteArray unit = Percent(50) ? QByteArray("9") : QByteArray("0");
            return unit.repeated(maximumLength + Between(-2, 16));
        }
        default:
            return AnyBytes(Between(0, maximumLength + 16));
    }
}

QByteArray RandomInput::NumberLike(int length) {
    static const char digits[] = "0123456789";
    QByteArray text;
    if (Percent(20)) text.append('-');
    for (int index = 0; index < length; ++index) text.append(digits[Between(0, 9)]);
    if (Percent(30)) text.insert(Between(0, static_cast<int>(text.size())), '.');
    if (Percent(20)) text.append("e" + QByteArray::number(Between(-400, 400)));
    return text;
}

QByteArray RandomInput::AnyBytes(int length) {
    QByteArray bytes;
    bytes.reserve(length);
    for (int index = 0; index < length; ++index) {
        switch (Between(1, 4)) {
            case 1:  // controls, NUL and DEL
                bytes.append(static_cast<char>(Percent(90) ? Between(0, 31) : 127));
                break;
            case 2:  // bytes that are never, or not alone, valid UTF-8
                bytes.append(static_cast<char>(Between(128, 255)));
                break;
            default:
                bytes.append(static_cast<char>(Between(32, 126)));
        }
    }
    return bytes;
}
