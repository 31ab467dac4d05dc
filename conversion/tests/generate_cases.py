# SPDX-License-Identifier: MIT
"""Writes exact_cases.inc: tables of test cases with the results of the exact
model (exact_model.py). Run from this folder:

    python3 generate_cases.py > exact_cases.inc

With --check FILE it writes nothing, and fails unless FILE holds exactly
what it would write.
"""

import difflib
import math
import random
import struct
import sys
from fractions import Fraction

import exact_model as model

P = model.power_of_two
EXTENDED_MAX = (2**64 - 1) * P(16320)
DOUBLE_MAX = (2**53 - 1) * P(971)


def decimal_power(x):
    """floor(log10(x)) of a positive Fraction."""
    power = len(str(x.numerator)) - len(str(x.denominator))
    while x >= Fraction(10) ** (power + 1):
        power += 1
    while x < Fraction(10) ** power:
        power -= 1
    return power


def truncated(x, digits, extra=""):
    """x written as d.ddd...eN with the given number of significant digits
    (truncated), then extra digits appended."""
    power = decimal_power(x)
    scaled = x / Fraction(10) ** (power - digits + 1)
    shown = str(scaled.numerator // scaled.denominator) + extra
    return f"{shown[0]}.{shown[1:]}e{power}"


def halfway_digits(halfway, digits):
    """The first digits of halfway's decimal expansion and its exponent:
    halfway lies strictly between M * 10^k and (M + 1) * 10^k."""
    power = decimal_power(halfway)
    scaled = halfway / Fraction(10) ** (power - digits + 1)
    return scaled.numerator // scaled.denominator, power - digits + 1


def reduction_texts():
    """Numerals whose 28-digit reduction decides the extended result: the
    two candidates M and M + 1 lie on both sides of a halfway point between
    two extended values, so rounding the 28th digit the wrong way shows.
    Each is spelt as digits and an exponent, and again with the point after
    its first digit: the digits after the 28th decide alike on either side
    of the point."""
    rng = random.Random(28)
    texts = []
    wanted = {"even": 3, "odd": 3}
    while wanted["even"] or wanted["odd"]:
        mantissa = rng.randrange(2**63, 2**64)
        exponent = rng.randint(-200, 100)
        halfway = (2 * mantissa + 1) * P(exponent - 1)
        kept, power = halfway_digits(halfway, 28)
        parity = "even" if kept % 2 == 0 else "odd"
        if not wanted[parity]:
            continue
        wanted[parity] -= 1
        head = str(kept)
        for tail in ("5", "50", "51", "5" + "0" * 40 + "1", "6", "49", "4" + "9" * 60):
            digits = head + tail
            exponent = power - len(tail)
            texts.append(f"{digits}e{exponent}")
            texts.append(f"{digits[0]}.{digits[1:]}e{exponent + len(digits) - 1}")
    return texts


def convergents(x):
    """The continued-fraction convergents p/q of the positive Fraction x."""
    p0, q0, p1, q1 = 0, 1, 1, 0
    while True:
        whole = x.numerator // x.denominator
        p0, q0, p1, q1 = p1, q1, whole * p1 + p0, whole * q1 + q0
        yield p1, q1
        if x == whole:
            return
        x = 1 / (x - whole)


def undecidable_texts():
    """28-digit numerals D * 10^e within 2^-140 of a halfway point H * 2^k
    (H odd) between two extended values, 3 of each kind, far closer than the parse's 128-bit
    enclosure of the value can resolve, so that the exact comparison has to
    decide: huge and tiny normal values and subnormals of about 40 to 60 bits.
    A convergent p/q of 2^k / 10^e gives |p * 10^e - q * 2^k| < 2^k / q."""
    texts = []
    for exponents, halfway_exponent, smallest, largest in [
        (range(4860, 4900), lambda e: round((27.5 + e) * 3.321928094887362 - 64.5), 2**64, 2**65),
        (range(-4955, -4935), lambda e: round((27.5 + e) * 3.321928094887362 - 64.5), 2**64, 2**65),
        (range(-4966, -4958), lambda e: -16446, 2**36, 2**63),
    ]:
        found = 0
        for e in exponents:
            k = halfway_exponent(e)
            for p, q in convergents(P(k) / Fraction(10) ** e):
                if p >= 10**28 or q >= largest:
                    break
                distance = abs(p * Fraction(10) ** e - q * P(k))
                if (q >= smallest and q % 2 == 1 and p >= 10**27
                        and distance < q * P(k) * P(-140)):
                    texts.append(f"{p}e{e}")
                    found += 1
                    break
            if found == 3:
                break
        assert found == 3
    return texts


def exact_tie_texts():
    """Numerals exactly halfway between two extended values, H * 2^k with H
    odd of 65 bits, whose even neighbour lies below or above, written with
    a negative exponent (H * 5^t * 10^-t) and a positive one (H = 5^e * D,
    D * 2^(k - e) * 10^e). Only exponents from about -41 to 27 can be ties."""
    rng = random.Random(65)
    texts = []
    for t in (1, 12):
        for parity in (0, 1):
            halfway = 2 * (2 * rng.randrange(2**62, 2**63) + parity) + 1
            texts.append(f"{halfway * 5**t}e-{t}")
    # 22 digits with 10^3, and 10^25 beyond the 128-bit path's 10^19.
    for e, twos in ((3, 12), (25, 2)):
        for parity in (0, 1):
            while True:
                d = 2 * rng.randrange(2**64 // 5**e // 2, 2**65 // 5**e // 2) + 1
                halfway = 5**e * d
                if 2**64 < halfway < 2**65 and (halfway - 1) // 2 % 2 == parity:
                    break
            texts.append(f"{d * 2**twos}e{e}")
    # One unit either side of a halfway point H * 2^t: D * 5^e = H * 2^t +- 1
    # with D of 28 digits, 2^-138 of the value or less away from the tie.
    for e in (20, 27):
        for unit in (1, -1):
            candidates = []
            for t in range(60, 100):
                # H = -unit / 2^t (mod 5^e), odd, of 65 bits.
                residue = -unit * pow(2**t, -1, 5**e) % 5**e
                for k in range(2**64 // 5**e, 2**65 // 5**e + 1):
                    halfway = residue + 5**e * k
                    d = (halfway * 2**t + unit) // 5**e
                    if halfway % 2 == 1 and 2**64 < halfway < 2**65 and 10**27 <= d < 10**28:
                        candidates.append(d)
                    if len(candidates) > 1000:
                        break
            d = rng.choice(candidates)
            texts.append(f"{d}e{e}")
    return texts


def short_path_texts():
    """Numerals of the short path: 19 significant digits (w < 2^64) times
    10^q. Dividing by 10^j, the path forms Q = floor(w * 2^(64 + s) / 5^j)
    (w * 2^s normalized to 64 bits) from a rounded-up reciprocal, an estimate
    one too large at times, then rounds Q's top 64 bits with the remainder as
    sticky."""
    texts = [
        # 19 and 20 digits, plainly typed and with leading zeros.
        "1234567890.123456789", "1234567890.1234567891", "-0.000000000000000001", "0.0000000000000000001",
        # Products just below and above 2^64, and ties of the 128-bit product
        # (2^65 + 18 and 2^65 + 38, two bits dropped).
        "1844674407370955161e1", "1844674407370955162e1", "3689348814741910325e1", "3689348814741910327e1",
        "1e19", "1e20", "9999999999999999999e0",
        # The largest division it takes, 5^26, and one more.
        "1e-26", "1e-27", "9999999999999999999e-26", "9999999999999999999e-27",
        "1234567890123456789e-26", "1234567890123456789e-27",
        # The longest text read, in exponent digits: 255 bytes, then 256.
        "1e" + "0" * 253, "1e" + "0" * 254,
    ]
    # The estimate one too large, which the path steps back from: the
    # remainder 5^j - 1, with the reciprocal's excess over 2^(b + 127) / 5^j
    # at 0.53 (j = 3) and 0.76 (j = 8) and the normalized w near 2^64.
    for w, j in ((9223372036854775757, 3), (2305843009213693908, 3), (9223372036854449007, 8)):
        d = 5**j
        assert (w << (64 + 64 - w.bit_length())) % d == d - 1
        texts.append(f"{str(w)[:-j]}.{str(w)[-j:]}")
    # Dropped bits exactly 1000 or 100 above a non-zero remainder (even and
    # odd mantissa: the remainder alone rounds up), and 011 below one.
    for w, pattern in ((3247233062423322406, "1000"), (9363129011669203702, "100"),
                       (5401889964656194273, "011")):
        normalized = w << (64 - w.bit_length())
        quotient = (normalized << 64) // 5**26
        assert bin(quotient)[-len(pattern):] == pattern and (normalized << 64) % 5**26 != 0
        texts.append(f"{w}e-26")
    return texts


def parse_texts():
    dot = [
        "12.5", " 12 ", "+7", ".5", "5.", ".", "e5", "1E3", "5e+", "-.", "5e-", "+.e+",
        "1,5", "1,000.5", "5e", "0x10", "1 000", "--7", "- 5", "Infinity", "", " ", "+", "-",
        "INF", "inf", "Inf", "-inf", "+InF", "nan", "NAN", "-nan", "in f", "nan ", "\tinf\n",
        "1e5000", "1e-5000", "-1e-5000", "1e4932", "1e4933", "1e-4951", "1e-4952", "4e-4951",
        "1e400", "1e-400", "-1e-400", "0", "-0", "00000", "0.000", "1e0000000000000000000000000000009",
        "1e-0000000000000000000000000000009", "1.e1", "1.5.5", "1e5e5", "1e+-5", "5ex", "12a",
        "12.34", "100", "0.00001", "0.000001", "1e15", "123456789", "4.318", "1.0893", "0.89", "27.021",
        "1" * 255, "1" * 256, " " * 300 + "1", "1" + " " * 300, "\x01\x02 7 \x1f\x7f", "7\x7f",
        "\x00 5", "5\x00", "!7", "7!", "\u00a05", "5\u20ac", "\u0661",
        # Digit runs of 28, 29 and 30 digits, ties at the 28th digit.
        "1234567890123456789012345678", "12345678901234567890123456785", "12345678901234567890123456775",
        "123456789012345678901234567850", "123456789012345678901234567851",
        "123456789012345678901234567750", "123456789012345678901234567749",
        "9999999999999999999999999999", "99999999999999999999999999995", "99999999999999999999999999994",
        "0.00000000000000000000000000000000000012345678901234567890123456785",
        "1" + "0" * 27 + "5", "1" + "0" * 26 + "15", "1" + "0" * 26 + "15" + "0" * 200 + "1",
        "1" + "0" * 26 + "15" + "0" * 220, "1" * 400, "1." + "0" * 252 + "1",
        # 2^64 + 1 and neighbours: ties of the binary rounding.
        "18446744073709551617", "18446744073709551619", "18446744073709551618", "36893488147419103233",
        "9223372036854775807.5", "9223372036854775806.5", "9223372036854775808.5000000001",
    ]
    # 19 and 20 digits, 10^19 and 10^20, and divisions by 5^13 (the largest
    # power in 32 bits) and 5^14, the edges of an earlier short path.
    dot += ["9999999999999999999", "12345678901234567891", "7e19", "3e20", "123e-13", "123e-14",
            "1234567890123456789e-13", "1234567890123456789e-14", "9e-13", "9e-14"]
    # Beyond the largest extended value but below twice it: one more binary
    # exponent would hold them.
    dot += ["1.5e4932", "2e4932", "-2.3e4932", "1.1897314953572317651e4932"]
    # Extended overflow: around the largest value and the halfway point above it.
    halfway = EXTENDED_MAX + P(16319)
    for x in (EXTENDED_MAX, halfway):
        for digits in (20, 28):
            dot.append(truncated(x, digits))
        dot.append(truncated(x, 40))
        dot.append(truncated(x, 28, "5"))
        dot.append(truncated(x, 28, "49"))
    # Subnormal range and underflow.
    for x in (P(-16445), P(-16446), 3 * P(-16447), P(-16382), P(-16382) - P(-16445), 12345 * P(-16445)):
        for digits in (18, 28, 35):
            dot.append(truncated(x, digits))
        dot.append("-" + truncated(x, 30))
    dot += reduction_texts()
    dot += undecidable_texts()
    dot += exact_tie_texts()
    dot += short_path_texts()
    cases = [(".", ",", text) for text in dot]
    cases += [(",", ",", text) for text in ["1,5", "1.5", "  2,50 ", ",5", "5,", "1,5,5", "-,", "1,5e3"]]
    cases += [(",", " ", text) for text in ["1,5", " 1,5", "1,5 ", "1 5", "1.5", "\t1,5\t", "-1,25e-3"]]
    cases += [(",", ".", text) for text in ["1,5", "1.5", "1.000,5"]]
    cases += [(".", "\0", text) for text in ["1,5", "1.5", "1\x005"]]
    cases += [(" ", ",", text) for text in [" 5", "5 ", "1 5", "  1 5"]]
    cases += [("\0", ",", text) for text in ["1\x005", "\x005", "1.5"]]
    # Separators that are characters of the numeral: the first decimal
    # separator is the point, a thousand separator anywhere rejects.
    cases += [("e", ",", text) for text in ["1e5", "1e5e1", "e", "-e5", "1E5"]]
    cases += [("-", " ", text) for text in ["-5", "1-5", "1e-5", "--5"]]
    cases += [(".", "e", text) for text in ["1e5", "1.5", "1E5"]]
    cases += [(".", "5", text) for text in ["15", "1.2", "1.2e3"]]
    return cases


def c_string(data):
    """A C++ string_view literal for bytes, NUL bytes included."""
    body = "".join(chr(b) if 32 <= b < 127 and chr(b) not in '"\\?' else f"\\{b:03o}" for b in data)
    return f'std::string_view{{"{body}", {len(data)}}}'


def c_char(character):
    return f"'\\{ord(character):03o}'"


def parse_table():
    lines = []
    for decimal, thousands, text in parse_texts():
        data = text.encode()
        try:
            value = model.parse(data, ord(decimal), ord(thousands))
        except model.InvalidFloat:
            lines.append(f"    {{{c_char(decimal)}, {c_char(thousands)}, {c_string(data)}, ParseResult::Invalid, 0, 0}},")
            continue
        if value.kind == "nan":
            lines.append(f"    {{{c_char(decimal)}, {c_char(thousands)}, {c_string(data)}, ParseResult::NotANumber, 0, 0}},")
            continue
        sign_and_exponent, mantissa = model.extended_bits(value)
        lines.append(f"    {{{c_char(decimal)}, {c_char(thousands)}, {c_string(data)}, ParseResult::Value, "
                     f"0x{sign_and_exponent:04x}, 0x{mantissa:016x}}},")
    return lines


def double_of(x):
    return struct.unpack("<Q", struct.pack("<d", x))[0]


def number_text_values():
    values = [0.0, -0.0, 431.8, -1234.5, 1 / 3, 2 / 3, 123456789012345.0, 1234567890123456.0, 1e15, 1e14,
              0.00001, 0.000001, 1.5e-7, 1.7976931348623157e308, 123456789012344.5, 1326964085703.365,
              5e-324, -5e-324, 2.2250738585072014e-308, 1e-5, 9.99999999999999e-6, 0.1, 100.0, 1e21,
              1.0, -1.0, 999999999999999.4, 999999999999999.5, 9999999999999995.0, 0.000099999999999999995,
              1125899906842623.75, 1125899906842624.25, 2.5, 1e-307, 4.35, 0.3, 1e100, 12345678901234.5,
              float("inf"), float("-inf")]
    # Ties at the 15th digit and values just below a half at the 16th.
    values += [float("1.000000000000005"), float("1.000000000000015"), float("2.675000000000005"),
               float("0.1000000000000005"), float("8.5000000000000049"), float("1.00000000000000049")]
    # The 17-digit first stage carries into the 16th digit only from a 17th
    # digit of 9: 16th digit 4, 17th 9, 18th 5 or more shows 5 at the 16th
    # and rounds up (a first stage of 18 digits would not), and 16th 4, 17th
    # 5 rounds down (a first stage of 16 would round up); 16th 4, 17th 9,
    # 18th 4 does not carry. Each in the 128-bit path (about 10^-2 to 10^18,
    # at both ends) and in the exact one (beyond, large and small).
    values += [1.700000000000085, 1.7000000000000346, 1.700000000000155, 345.6000000000185,
               0.03450000000000035, 0.034500000000000246, 2.500000000000025e+17, 2.5000000000000346e+17,
               0.005550000000000015, 0.005550000000000005, 6.500000000000085e+18, 6.500000000000025e+18,
               4.500000000000025e+22, 4.5000000000000845e+22, 3.3000000000000245e-07, 3.300000000000015e-07,
               1.300000000000095e-200, 7.700000000000125e+250, 7.700000000003255e+250]
    # The same carry where 10^k lies between 2^(bits - 1) and the value's
    # 2^bits, so that an estimate of the decimal exponent from 2^bits
    # instead of 2^(bits - 1) would be one too high.
    values += [9.300000000000205, 0.09300000000000265, 850.5000000000415]
    # Large values, whose digits come from one multiplication by a 128-bit
    # reciprocal of 5^k: at the path's lower end (2^64, just above and below
    # 10^19), the carries above at other magnitudes, the largest powers of
    # two and ten, and exact quotients (10^22 / 10^5 = 10^17, 2^69 * 5^22 /
    # 10^5) that the exact path must decide.
    values += [18446744073709551616.0, 1e19, 10000000000000002048.0, 9.999999999999998e18, 2**75 + 2**23,
               1.2345678901234567e20, 1e22, 1e23, 2.0**69 * 5**22, 1e300, 2.0**1023, 9.999999999999999e307,
               1.700000000000085e100, 1.7000000000000346e200, 8.5000000000000049e307, 4.500000000000025e290,
               -6.5000000000000845e156]
    # Values whose product m * R carries from its middle 64-bit word into its
    # top one (about one large value in 2,000), where losing the carry would
    # show in the 15 digits.
    values += [8.838558144479647e256, 3.4697197141580954e107]
    return values


def number_text_table():
    lines = []
    for x in number_text_values():
        bits = double_of(x)
        for decimal in (".", ","):
            text = model.number_text(model.double_from_bits(bits), decimal)
            lines.append(f"    {{0x{bits:016x}, {c_char(decimal)}, {c_string(text.encode())}}},")
    return lines


def double_rounding_amounts():
    """Amounts whose product, rounded to 64 bits, lands on a halfway point
    between two doubles that the exact product is not on: rounding it
    straight to double would give the other neighbour."""
    rng = random.Random(64)
    amounts = []
    for _, literal, _ in model.RATES:
        rate = model.rate_value(literal).magnitude
        rate_mantissa = rate.numerator
        found = 0
        while found < 2:
            amount_mantissa = rng.randrange(2**52, 2**53)
            product = amount_mantissa * rate_mantissa
            extra = product.bit_length() - 64
            kept, rest = divmod(product, 2**extra)
            half = 2 ** (extra - 1)
            if rest > half or (rest == half and kept % 2):
                kept += 1
            if kept.bit_length() > 64:
                continue
            # kept has 64 bits; a double keeps 53 of them.
            if kept % 2**11 == 2**10 and rest != 0:
                amount = amount_mantissa * P(rng.randint(-20, 20))
                amounts.append(repr(float(amount)))
                found += 1
    return amounts


def convert_table():
    amounts = ["100", "1", "12.34", "0", "-5", "-0", "1e-400", "-1e-400", "0.00001", "0.000001", "1e15",
               "123456789", "inf", "-inf", "nan", "-nan", "abc", "", "1e400", "-1e400", "1e308", "-1e308",
               "4.9e-324", "2.4e-324", "1e-320", "1.7976931348623157e308", "0.1", "-0.01", "1,5"]
    for _, literal, _ in model.RATES:
        # The doubles around the amount whose product lies halfway between
        # the largest double and the next power of two: the overflow edge.
        edge = (DOUBLE_MAX + P(970)) / model.rate_value(literal).magnitude
        if edge < DOUBLE_MAX:
            nearest = float(edge)
            for amount in (math.nextafter(nearest, 0), nearest, math.nextafter(nearest, math.inf)):
                amounts.append(repr(amount))
            amounts.append(repr(-nearest))
    amounts += double_rounding_amounts()
    lines = []
    for text in amounts:
        for row in range(5):
            try:
                label2, label3 = model.convert(text.encode(), row, "Na", "")
                outcome = "Outcome::Done"
            except model.InvalidFloat:
                label2, label3, outcome = "Na", "", "Outcome::ConvertError"
            except model.FloatingPointError_ as error:
                label2 = error.label2 or "Na"
                label3 = ""
                outcome = "Outcome::Overflow" if error.kind == "overflow" else "Outcome::InvalidOp"
            lines.append(f"    {{{c_string(text.encode())}, {row}, {outcome}, "
                         f"{c_string(label2.encode())}, {c_string(label3.encode())}}},")
    return lines


def product_table():
    """Bits of amount * rate for amounts where the two roundings matter, at
    the overflow edges, and for tiny amounts."""
    amounts = [float(a) for a in double_rounding_amounts()]
    amounts += [5e-324, -5e-324, 2.2250738585072014e-308, 1e-310, 0.1, -7.25, 1e308, 1.7976931348623157e308]
    lines = []
    for amount in amounts:
        bits = double_of(amount)
        for order, literal, _ in model.RATES:
            value = model.double_from_bits(bits)
            product = model.double_bits(model.rate_product(value, model.rate_value(literal)))
            lines.append(f"    {{0x{bits:016x}, {order}, 0x{product:016x}}},")
    return lines


def rate_table():
    lines = []
    for order, literal, _ in model.RATES:
        sign_and_exponent, mantissa = model.extended_bits(model.rate_value(literal))
        lines.append(f"    {{{order}, 0x{sign_and_exponent:04x}, 0x{mantissa:016x}}},  // {literal}")
    return lines


def generated_text():
    lines = [
        "// Generated by generate_cases.py from the exact model exact_model.py; do not edit.",
        "// Regenerate in conversion/tests with: python3 generate_cases.py > exact_cases.inc",
        "",
    ]
    for name, kind, rows in [
        ("kParseCases", "ParseCase", parse_table()),
        ("kNumberTextCases", "NumberTextCase", number_text_table()),
        ("kConvertCases", "ConvertCase", convert_table()),
        ("kRateCases", "RateCase", rate_table()),
        ("kProductCases", "ProductCase", product_table()),
    ]:
        lines += [f"inline const {kind} {name}[] = {{", *rows, "};", ""]
    return "\n".join(lines) + "\n"


def check(path):
    """0 when the file at path is what this script writes; otherwise shows
    where they part and returns 1."""
    with open(path, encoding="utf-8", newline="") as committed:
        old = committed.read()
    new = generated_text()
    if old == new:
        print(f"{path.rsplit('/', 1)[-1]} is up to date")
        return 0
    difference = list(difflib.unified_diff(old.splitlines(), new.splitlines(), path, "generated",
                                           n=1, lineterm=""))
    print("\n".join(difference[:40]))
    print(f"FAIL: {path} differs from what generate_cases.py writes ({len(difference)} diff lines);"
          " regenerate it")
    return 1


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--check":
        sys.exit(check(sys.argv[2]))
    sys.stdout.write(generated_text())


if __name__ == "__main__":
    main()
