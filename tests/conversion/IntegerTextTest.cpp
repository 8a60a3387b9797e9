/*
 * Checks one hexadecimal conversion: 15 * 16 + 15 = 255.
 */
#include <gtest/gtest.h>
#include "IntegerText.h"
TEST(Smoke, Works) {
    EXPECT_EQ(TextToInteger("$FF"), 255);
}
