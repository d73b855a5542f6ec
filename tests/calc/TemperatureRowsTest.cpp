#include "calc/TemperatureRows.h"

#include <gtest/gtest.h>

namespace {

TEST(TemperatureRows, TheTableOnTheInverseAxisRunsFromTmaxDownToTmin)
{
    const TTemperatureRows rows = TTemperatureRows::Table(1, 50, 500);
    ASSERT_EQ(rows.Count(), 10u);
    const double expected[] = { 500,       250,       500.0 / 3, 125,       100,
                                250.0 / 3, 500.0 / 7, 62.5,      500.0 / 9, 50 };
    for (size_t row = 0; row < rows.Count(); ++row)
        EXPECT_NEAR(rows.At(row), expected[row], 1e-9) << row;
    EXPECT_EQ(rows.At(0), 500);
}

TEST(TemperatureRows, TheTableOnTheTAxisStepsEvenly)
{
    const TTemperatureRows rows = TTemperatureRows::Table(0, 50, 500);
    ASSERT_EQ(rows.Count(), 10u);
    for (size_t row = 0; row < rows.Count(); ++row)
        EXPECT_DOUBLE_EQ(rows.At(row), 50.0 + 50.0 * static_cast<double>(row));
}

TEST(TemperatureRows, ARangeKeepsItsEndsExactly)
{
    for (uint8_t inverseT : { 0, 1 }) {
        const TTemperatureRows rows = TTemperatureRows::Range(77.3, 501.7, 1000, inverseT);
        ASSERT_EQ(rows.Count(), 1000u);
        EXPECT_EQ(rows.At(0), 77.3);
        EXPECT_EQ(rows.At(999), 501.7);
    }
}

TEST(TemperatureRows, ARangeIsEvenlySpacedOnItsAxis)
{
    const TTemperatureRows inT = TTemperatureRows::Range(100, 400, 4, 0);
    EXPECT_EQ(inT.At(1), 200);
    EXPECT_EQ(inT.At(2), 300);

    // 1/T from 0.01 to 0.0025 in thirds: 1/T = 0.0075, 0.005.
    const TTemperatureRows inInverseT = TTemperatureRows::Range(100, 400, 4, 1);
    EXPECT_DOUBLE_EQ(inInverseT.At(1), 400.0 / 3);
    EXPECT_DOUBLE_EQ(inInverseT.At(2), 200);
    EXPECT_GT(inInverseT.At(1), inInverseT.At(0));
}

} // namespace
