# SPDX-License-Identifier: MIT
"""Exact model of the calculator's number handling, in rational arithmetic.

Independent of the C++ code: it follows the rules for reading an amount,
writing a number and converting one press using Python's fractions, and is
the source of expected values for the tests (see generate_cases.py and
differential_test.py).
"""

import re
import sys
from fractions import Fraction

# Exact values of extended numbers run to thousands of decimal digits.
sys.set_int_max_str_digits(0)

EXTENDED = (64, -16382 - 63, 16383 - 63)  # mantissa bits, min and max exponent of the last bit
DOUBLE = (53, -1022 - 52, 1023 - 52)
SIGNIFICANT_DIGITS = 28
LONGEST_AMOUNT = 255

RATES = [  # order, literal, suffix
    (1, "4.318", " Zlote"),
    (2, "1.0893", " Dolarov"),
    (3, "0.89", " Libry"),
    (4, "27.021", " CZK"),
]
CONNECTOR = " \u20ac su "
WARNING = "Zadaj kladne"
NO_WARNING = "Na"


class Value:
    """A signed extended or double value: kind is 'finite', 'inf' or 'nan'."""

    def __init__(self, kind, negative=False, magnitude=Fraction(0)):
        self.kind, self.negative, self.magnitude = kind, negative, magnitude

    def __repr__(self):
        return f"Value({self.kind}, {self.negative}, {self.magnitude})"


def power_of_two(exponent):
    return Fraction(2) ** exponent


def round_magnitude(x, fmt):
    """Nearest value of the format to the rational x >= 0, ties to even.
    Returns (mantissa, exponent) or None for infinity."""
    bits, min_exponent, max_exponent = fmt
    if x == 0:
        return (0, 0)
    exponent = x.numerator.bit_length() - x.denominator.bit_length() - bits
    while x / power_of_two(exponent) >= 2**bits:
        exponent += 1
    while x / power_of_two(exponent) < 2 ** (bits - 1):
        exponent -= 1
    exponent = max(exponent, min_exponent)
    scaled = x / power_of_two(exponent)
    mantissa = scaled.numerator // scaled.denominator
    rest = scaled - mantissa
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and mantissa % 2 == 1):
        mantissa += 1
    if mantissa == 2**bits:
        mantissa //= 2
        exponent += 1
    if exponent > max_exponent:
        return None
    return (mantissa, exponent if mantissa else 0)


def round_value(value, fmt):
    if value.kind != "finite":
        return value
    rounded = round_magnitude(value.magnitude, fmt)
    if rounded is None:
        return Value("inf", value.negative)
    mantissa, exponent = rounded
    return Value("finite", value.negative, mantissa * power_of_two(exponent))


def extended_bits(value):
    """(sign and exponent field, mantissa field) of an extended value."""
    sign = 0x8000 if value.negative else 0
    if value.kind == "inf":
        return sign | 0x7FFF, 1 << 63
    if value.kind == "nan":
        return None
    mantissa, exponent = round_magnitude(value.magnitude, EXTENDED)
    assert mantissa * power_of_two(exponent) == value.magnitude
    biased = exponent + 63 + 16383 if mantissa >= 1 << 63 else 0
    return sign | biased, mantissa


def double_from_bits(bits):
    negative = bits >> 63 == 1
    biased = (bits >> 52) & 0x7FF
    fraction = bits & ((1 << 52) - 1)
    if biased == 0x7FF:
        return Value("inf" if fraction == 0 else "nan", negative)
    if biased == 0:
        return Value("finite", negative, fraction * power_of_two(-1074))
    return Value("finite", negative, (fraction | 1 << 52) * power_of_two(biased - 1075))


def double_bits(value):
    sign = 1 << 63 if value.negative else 0
    if value.kind == "inf":
        return sign | 0x7FF << 52
    mantissa, exponent = round_magnitude(value.magnitude, DOUBLE)
    assert mantissa * power_of_two(exponent) == value.magnitude
    if mantissa >= 1 << 52:
        return sign | (exponent + 1075) << 52 | (mantissa - (1 << 52))
    return sign | mantissa


class InvalidFloat(Exception):
    pass


NUMERAL = re.compile(rb"([0-9]*)(?:\.([0-9]*))?(?:[eE](?:([+-])([0-9]*)|([0-9]+)))?")


def reduce_digits(digits, exponent):
    """digits * 10^exponent with only 28 significant digits, as a Fraction."""
    digits = digits.lstrip(b"0")
    if not digits:
        return Fraction(0)
    if len(digits) > SIGNIFICANT_DIGITS:
        kept = int(digits[:SIGNIFICANT_DIGITS])
        exponent += len(digits) - SIGNIFICANT_DIGITS
        rounding = digits[SIGNIFICANT_DIGITS] - ord("0")
        later = any(d != ord("0") for d in digits[SIGNIFICANT_DIGITS + 1:])
        if rounding > 5 or (rounding == 5 and (later or kept % 2 == 1)):
            kept += 1
        value = kept
    else:
        value = int(digits)
    return value * Fraction(10) ** exponent


def parse(text, decimal=ord("."), thousands=ord(",")):
    """The extended Value of text (bytes); raises InvalidFloat with the message."""
    message = b'"' + text + b'" is an invalid float'
    if thousands != decimal and thousands in text:
        raise InvalidFloat(message)
    if decimal != ord(".") and ord(".") in text:
        raise InvalidFloat(message)
    point = text.find(bytes([decimal]))
    if point >= 0:
        text = text[:point] + b"." + text[point + 1:]
    start, end = 0, len(text)
    while start < end and text[start] <= 32:
        start += 1
    while end > start and text[end - 1] <= 32:
        end -= 1
    text = text[start:end]
    if len(text) > LONGEST_AMOUNT:
        raise InvalidFloat(message)
    position = 0
    while position < len(text) and text[position] == ord(" "):
        position += 1
    negative = False
    if position < len(text) and text[position] in b"+-":
        negative = text[position] == ord("-")
        position += 1
    rest = text[position:]
    if not rest or rest[0] not in b"0123456789.eE":
        if rest.lower() == b"inf":
            return Value("inf", negative)
        if rest.lower() == b"nan":
            return Value("nan", negative)
        raise InvalidFloat(message)
    match = NUMERAL.fullmatch(rest)
    if not match:
        raise InvalidFloat(message)
    whole, fraction, exponent_sign, signed_digits, plain_digits = match.groups()
    fraction = fraction or b""
    exponent_digits = signed_digits if exponent_sign else plain_digits
    exponent = int(exponent_digits) if exponent_digits else 0
    if exponent_sign == b"-":
        exponent = -exponent
    exact = reduce_digits(whole + fraction, exponent - len(fraction))
    return round_value(Value("finite", negative, exact), EXTENDED)


def number_text(value, decimal="."):
    """Number text of a double Value."""
    if value.kind == "inf":
        return "-Inf" if value.negative else "+Inf"
    x = value.magnitude
    if x == 0:
        return "0"
    # First stage: 17 significant digits, x ~ digits17 * 10^power.
    power = len(str(x.numerator)) - len(str(x.denominator)) - 17
    while x / Fraction(10) ** power >= 10**17:
        power += 1
    while x / Fraction(10) ** power < 10**16:
        power -= 1
    scaled = x / Fraction(10) ** power
    digits17 = scaled.numerator // scaled.denominator
    rest = scaled - digits17
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and digits17 % 2 == 1):
        digits17 += 1
    if digits17 == 10**17:
        digits17, power = 10**16, power + 1
    # Second stage: 15 digits by the 16th.
    digits15, dropped = divmod(digits17, 100)
    power += 2
    if dropped // 10 >= 5:
        digits15 += 1
    if digits15 == 10**15:
        digits15, power = 10**14, power + 1
    exponent = power + 14
    shown = str(digits15)
    sign = "-" if value.negative else ""
    if -5 <= exponent <= 14:
        if exponent >= 0:
            integer, fraction = shown[: exponent + 1], shown[exponent + 1:]
        else:
            integer, fraction = "0", "0" * (-exponent - 1) + shown
        fraction = fraction.rstrip("0")
        return sign + integer + (decimal + fraction if fraction else "")
    fraction = shown[1:].rstrip("0")
    return (sign + shown[0] + (decimal + fraction if fraction else "") + "E"
            + ("-" if exponent < 0 else "") + str(abs(exponent)))


def rate_value(literal):
    return round_value(Value("finite", False, Fraction(literal)), EXTENDED)


def rate_product(amount, rate):
    """A finite amount times a rate: rounded to extended, then to double."""
    extended = round_value(Value("finite", amount.negative, amount.magnitude * rate.magnitude), EXTENDED)
    return round_value(extended, DOUBLE)


class FloatingPointError_(Exception):
    """'overflow' or 'invalid'; label2 is the warning caption set before it."""

    def __init__(self, kind, label2=None):
        super().__init__(kind)
        self.kind, self.label2 = kind, label2


def convert(text, row, label2="Na", label3=""):
    """One press: returns (label2, label3); raises InvalidFloat or FloatingPointError_."""
    parsed = parse(text)
    if parsed.kind == "nan":
        raise FloatingPointError_("invalid")
    amount = round_value(parsed, DOUBLE)
    if parsed.kind == "finite" and amount.kind == "inf":
        raise FloatingPointError_("overflow")
    below_zero = amount.negative and not (amount.kind == "finite" and amount.magnitude == 0)
    label2 = WARNING if below_zero else NO_WARNING
    for order, literal, suffix in RATES:
        if order != row:
            continue
        rate = rate_value(literal)
        if amount.kind == "inf":
            product = Value("inf", amount.negative)
        else:
            product = rate_product(amount, rate)
            if product.kind == "inf":
                raise FloatingPointError_("overflow", label2)
        label3 = number_text(amount) + CONNECTOR + number_text(product) + suffix
    return label2, label3
