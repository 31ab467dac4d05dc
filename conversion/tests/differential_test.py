# SPDX-License-Identifier: MIT
"""Differential test: the calculator's conversions against the exact model.

Usage: differential_test.py CLI [CASES] [SEED]
Sends random and boundary requests to the test CLI (conversion_cli.cpp) and
compares every answer with exact_model.py. Exits non-zero on a difference.
"""

import random
import struct
import subprocess
import sys
from fractions import Fraction

import exact_model as model
from generate_cases import DOUBLE_MAX, EXTENDED_MAX, double_of, halfway_digits, truncated

SEPARATORS = [(".", ","), (",", " "), (",", ","), (",", "."), (".", "\0"), ("\0", ","), (" ", ",")]

# Decimal expansions near the edges of the extended and double ranges.
EXTENDED_MIN_SUBNORMAL = model.power_of_two(-16445)
EXTENDED_MIN_NORMAL = model.power_of_two(-16382)
BOUNDARIES = [
    EXTENDED_MAX,
    EXTENDED_MAX + model.power_of_two(16383 - 64),  # halfway to the next power
    EXTENDED_MIN_SUBNORMAL,
    EXTENDED_MIN_SUBNORMAL / 2,
    EXTENDED_MIN_SUBNORMAL * 3 / 2,
    EXTENDED_MIN_NORMAL,
    DOUBLE_MAX,
    DOUBLE_MAX + model.power_of_two(970),
    model.power_of_two(-1074),
]


def random_digits(rng, count):
    return "".join(rng.choice("0123456789") for _ in range(count))


def random_numeral(rng):
    choice = rng.random()
    if choice < 0.15:
        x = rng.choice(BOUNDARIES) * (1 + Fraction(rng.randint(-1000, 1000), 10**rng.randint(20, 35)))
        return truncated(x, rng.randint(18, 40))
    if choice < 0.3:
        # Ties and near-ties at the 28th significant digit.
        head = str(rng.randint(1, 9)) + random_digits(rng, 27)
        tail = rng.choice(["5", "50", "5" + "0" * rng.randint(1, 300), "49", "51", "500001", "4999", ""])
        text = head + tail
        point = rng.randint(0, len(text))
        text = text[:point] + "." + text[point:]
        if rng.random() < 0.5:
            text += "e" + str(rng.randint(-4980, 4940))
        return text
    if choice < 0.4:
        # 28 digits on either side of a halfway point between two extended values.
        halfway = (2 * rng.randrange(2**63, 2**64) + 1) * model.power_of_two(rng.randint(-16440, 16300))
        kept, power = halfway_digits(halfway, 28)
        tail = rng.choice(["5", "50", "5" + "0" * 40 + "1", "6", "49", "4" + "9" * 60, ""])
        return f"{kept}{tail}e{power - len(tail)}"
    if choice < 0.45:
        return rng.choice(["inf", "INF", "Inf", "nan", "NaN", "iNf", "infinity", "na", "in"])
    if choice < 0.6:
        # Up to 19 digits times 10^-27 to 10^20: the short path and past its
        # ends, plainly or with an exponent.
        digits = str(rng.randrange(1, 10 ** rng.randint(1, 19)))
        if rng.random() < 0.4:
            return f"{digits}e{rng.randint(0, 20)}"
        j = rng.randint(1, 27)
        if rng.random() < 0.5:
            return f"{digits}e-{j}"
        digits = digits.rjust(j + 1, "0")
        return f"{digits[:-j]}.{digits[-j:]}"
    sign = rng.choice(["", "", "+", "-"])
    whole = random_digits(rng, rng.choice([0, 1, 2, 3, 5, 9, 17, 20, 30]))
    fraction = random_digits(rng, rng.choice([0, 1, 2, 4, 12, 30]))
    text = sign + whole + (("." + fraction) if rng.random() < 0.7 else "")
    if rng.random() < 0.4:
        text += rng.choice("eE") + rng.choice(["", "+", "-"]) + str(
            rng.choice([rng.randint(0, 30), rng.randint(0, 5000), rng.randint(4900, 4960)]))
    return text


def random_amount_text(rng):
    text = random_numeral(rng)
    if rng.random() < 0.2:
        position = rng.randint(0, len(text))
        text = text[:position] + rng.choice([" ", ",", ".", "x", "\t", "--", "\0", "\u00a0"]) + text[position:]
    if rng.random() < 0.3:
        text = rng.choice(["", " ", "\t", "  \n", " " * 300]) + text + rng.choice(["", " ", "\r\n"])
    if rng.random() < 0.02:
        text = "1" * rng.choice([255, 256, 400])
    return text


def random_double(rng):
    choice = rng.random()
    if choice < 0.3:
        return struct.unpack("<d", struct.pack("<Q", rng.getrandbits(64)))[0]
    if choice < 0.6:
        # Short decimals, as amounts and results look.
        return float(f"{rng.randint(0, 10**rng.randint(1, 12))}e{rng.randint(-12, 12)}")
    if choice < 0.8:
        # Near a tie of the 15th or the 17th digit.
        digits = str(rng.randint(10**14, 10**15 - 1)) + rng.choice(["5", "49999", "50001", "4999999"])
        return float(f"{digits[0]}.{digits[1:]}e{rng.randint(-320, 300)}")
    # Exactly halfway at the 17th digit: an odd multiple of a small power of two.
    return rng.randrange(1, 2**53, 2) / 2 ** rng.randint(1, 8)


def hex_of(text):
    return text.encode("utf-8", "surrogatepass").hex() or "-"


def expected_parse(text, decimal, thousands):
    try:
        value = model.parse(text.encode(), ord(decimal), ord(thousands))
    except model.InvalidFloat as error:
        return "error " + error.args[0].hex()
    if value.kind == "nan":
        return "nan"
    sign_and_exponent, mantissa = model.extended_bits(value)
    return f"bits {sign_and_exponent:x} {mantissa:x}"


def expected_convert(text, row):
    try:
        label2, label3 = model.convert(text.encode(), row, "", "")
    except model.InvalidFloat:
        return "error convert"
    except model.FloatingPointError_ as error:
        if error.kind == "invalid":
            return "error invalid"
        return "error overflow " + hex_of(error.label2 or "")
    return hex_of(label2) + " " + hex_of(label3)


def main():
    cli = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 3000
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 20261216
    rng = random.Random(seed)
    requests, expectations = [], []
    for _ in range(count):
        decimal, thousands = rng.choice(SEPARATORS)
        text = random_amount_text(rng)
        if decimal != "." and rng.random() < 0.8:
            text = text.replace(".", decimal, 1)
        requests.append(f"parse {hex_of(decimal)} {hex_of(thousands)} {hex_of(text)}")
        expectations.append((requests[-1], text, expected_parse(text, decimal, thousands)))
    for _ in range(count):
        x = random_double(rng)
        decimal = rng.choice([".", ","])
        if x != x:
            continue
        requests.append(f"text {double_of(x):016x} {hex_of(decimal)}")
        expectations.append((requests[-1], repr(x),
                             hex_of(model.number_text(model.double_from_bits(double_of(x)), decimal))))
    rate_limits = [DOUBLE_MAX / Fraction(literal) for _, literal, _ in model.RATES]
    for _ in range(count // 2):
        row = rng.randint(0, 4)
        if rng.random() < 0.3:
            limit = rng.choice(rate_limits)
            text = truncated(limit * (1 + Fraction(rng.randint(-10**6, 10**6), 10**22)), rng.randint(17, 25))
            if rng.random() < 0.3:
                text = "-" + text
        else:
            text = random_numeral(rng)
        requests.append(f"convert {row} {hex_of(text)}")
        expectations.append((requests[-1], text, expected_convert(text, row)))

    answers = subprocess.run([cli], input="\n".join(requests) + "\n", capture_output=True,
                             text=True, check=True).stdout.splitlines()
    if len(answers) != len(expectations):
        print(f"FAIL: {len(answers)} answers to {len(expectations)} requests (seed {seed})")
        sys.exit(1)
    failures = 0
    for (request, shown, expected), answer in zip(expectations, answers):
        if expected == "nan":
            matches = answer.startswith("bits 7fff ") or answer.startswith("bits ffff ")
        else:
            matches = answer == expected
        if not matches:
            failures += 1
            if failures <= 20:
                print(f"DIFFERENCE for {shown!r}\n  request  {request}\n  expected {expected}\n  got      {answer}")
    print(f"{len(expectations)} requests, {failures} differences (seed {seed})")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
