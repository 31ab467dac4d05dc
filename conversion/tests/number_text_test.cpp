#include "number_text.h"

#include <gtest/gtest.h>

TEST(StrToFloat, ReadsPlainNumbers) {
    EXPECT_EQ(StrToFloat("12.5", FormatSettings{}), 12.5L);
}
