#include "DecimalSeparator.h"
#include "NumericFieldRules.h"

#include <gtest/gtest.h>

using namespace vorlan::toolkit;
using vorlan::platform::ScopedDecimalSeparator;

namespace {

class NumericField : public ::testing::Test {
protected:
    using ExitCheckResult = NumericFieldRules::ExitCheckResult;
    ScopedDecimalSeparator dot{'.'};
    NumericFieldRules field;
};

TEST_F(NumericField, ExitRewritesTheExpressionAsItsValue) {
    field.SetText("2*3");
    const auto result = field.ExitCheck();
    EXPECT_TRUE(result.valid);
    EXPECT_TRUE(result.message.empty());
    EXPECT_EQ(field.Text(), "6");
    EXPECT_TRUE(field.Valid());
}

TEST_F(NumericField, ValueAboveMaximumIsClampedAndRefusedOnce) {
    field.SetMaxVal(30);
    field.SetText("45");
    auto result = field.ExitCheck();
    EXPECT_FALSE(result.valid);
    EXPECT_TRUE(result.takeFocusBack);
    EXPECT_EQ(result.message, "Entry must be less than or equal to 30");
    EXPECT_EQ(field.Text(), "30");
    EXPECT_FALSE(field.Valid());
    // the second attempt, with the clamped value, succeeds
    EXPECT_TRUE(field.ExitCheck().valid);
}

TEST_F(NumericField, ValueBelowMinimumIsClamped) {
    field.SetMinVal(2.5);
    field.SetText("1");
    const auto result = field.ExitCheck();
    EXPECT_EQ(result.message, "Entry must be greater than or equal to 2.5");
    EXPECT_EQ(field.Text(), "2.5");
    EXPECT_FALSE(field.Valid());
}

TEST_F(NumericField, IntegerOnlyMessages) {
    field.SetIntegerOnly(true);
    field.SetText("2.5");
    EXPECT_EQ(field.ExitCheck().message, "Entry must be an integer.");
    field.SetText("abc");
    EXPECT_EQ(field.ExitCheck().message, "Entry must be a valid integer.");
    EXPECT_EQ(field.Text(), "abc"); // the rejected text stays for correction
    // the integer rule clamps the bounds to 32 bits
    EXPECT_EQ(field.MaxVal(), 2147483647.0);
    EXPECT_EQ(field.MinVal(), -2147483648.0);
}

TEST_F(NumericField, EvaluationAndArithmeticErrorsAreShown) {
    field.SetText("abc");
    EXPECT_EQ(field.ExitCheck().message,
              "Entry could not be evaluated:\rinvalid character(s) in expression");
    field.SetText("1/0");
    const auto result = field.ExitCheck();
    EXPECT_EQ(result.message, "Division by zero");
    EXPECT_TRUE(result.takeFocusBack);
    EXPECT_FALSE(field.Valid());
}

TEST_F(NumericField, NumberWriteClampsAndBoundsAdjustEachOther) {
    field.SetMaxVal(30);
    field.SetNumber(100);
    EXPECT_EQ(field.Text(), "30");
    field.SetMinVal(50); // above the maximum: the minimum becomes 30
    EXPECT_EQ(field.MinVal(), 30.0);
    field.SetNumber(10);
    EXPECT_EQ(field.Text(), "30");
    field.SetMaxVal(10); // below the minimum: the maximum becomes 30 too
    EXPECT_EQ(field.MaxVal(), 30.0);

    NumericFieldRules other;
    other.SetNumber(20);
    other.SetMaxVal(12); // the present number above the new maximum follows it
    EXPECT_EQ(other.Text(), "12");
    other.SetMinVal(15); // min above max → 12, and the number stays 12
    EXPECT_EQ(other.MinVal(), 12.0);
}

TEST_F(NumericField, LoadingOnlyStores) {
    field.SetLoading(true);
    field.SetMaxVal(5);
    field.SetMinVal(10);
    field.SetNumber(100);
    EXPECT_EQ(field.MaxVal(), 5.0);
    EXPECT_EQ(field.MinVal(), 10.0);
    EXPECT_EQ(field.Text(), "100");
}

TEST_F(NumericField, HexFormat) {
    field.SetHex(true);
    EXPECT_EQ(field.FormatNumber(255), "$00FF");
    EXPECT_EQ(field.FormatNumber(74565.4), "$12345");
}

// A hexadecimal field shows at most 64 bits; a larger value is the entry's error, shown and
// kept for correction like any other, never an error that escapes the check.
TEST_F(NumericField, HexValuesBeyondSixtyFourBitsAreTheEntrysError) {
    field.SetHex(true);
    for (const char* text : {"85!", "1e19", "-1e19", "2^64"}) {
        field.SetText(text);
        ExitCheckResult result;
        ASSERT_NO_THROW(result = field.ExitCheck()) << text;
        EXPECT_FALSE(result.valid) << text;
        EXPECT_EQ(result.message, "Invalid floating point operation") << text;
        EXPECT_TRUE(result.takeFocusBack) << text;
        EXPECT_EQ(field.Text(), text);
        EXPECT_FALSE(field.Valid());
    }
    // 2^62 fits: $4000000000000000
    field.SetText("2^62");
    EXPECT_TRUE(field.ExitCheck().valid);
    EXPECT_EQ(field.Text(), "$4000000000000000");
    // a bound beyond 64 bits is named in the general format and the typed text stays
    field.SetMinVal(-1e30);
    field.SetText("-1e31");
    const auto below = field.ExitCheck();
    EXPECT_EQ(below.message, "Entry must be greater than or equal to -1E30");
    EXPECT_EQ(field.Text(), "-1e31");
    EXPECT_FALSE(field.Valid());
}

TEST_F(NumericField, ShownValuesHaveNoBinaryNoise) {
    field.SetText("0.1+0.2");
    field.ExitCheck();
    EXPECT_EQ(field.Text(), "0.3");
}

TEST(NumericFieldKeys, OperatorOnFullySelectedTextAppends) {
    for (char key : {'+', '-', '/', '*', '^', '=', '%', '!'})
        EXPECT_TRUE(NumericFieldRules::OperatorKeyAppends(key, 3, 3)) << key;
    EXPECT_FALSE(NumericFieldRules::OperatorKeyAppends('2', 3, 3));
    EXPECT_FALSE(NumericFieldRules::OperatorKeyAppends('*', 1, 3));

    // select all, "*", "2", Enter doubles the value
    ScopedDecimalSeparator dot('.');
    NumericFieldRules field;
    field.SetNumber(21);
    ASSERT_TRUE(
        NumericFieldRules::OperatorKeyAppends('*', field.Text().size(), field.Text().size()));
    field.SetText(field.Text() + "*2");
    field.ExitCheck();
    EXPECT_EQ(field.Text(), "42");
}

TEST(NumericFieldLabel, CaptionWithUnitsInBothSystems) {
    NumericFieldRules field;
    field.SetCaption("&Depth of water table");
    EXPECT_EQ(field.LabelCaption(), "&Depth of water table");
    field.SetUnitsString("L2");
    EXPECT_EQ(field.LabelCaption(), "&Depth of water table (ft)");
    field.SetUnits(2);
    EXPECT_EQ(field.LabelCaption(), "&Depth of water table (m)");

    const struct {
        const char* units;
        int system;
        const char* label;
    } cases[] = {
        {"F/L\xB2", 1, "lbs/in\xB2"},
        {"F/L\xB2", 2, "kN/m\xB2"},
        {"F2", 1, "tons"},
        {"F2", 2, "kN"},
        {"deg", 1, "deg"},
        {"F/L2^2", 3, "F/L2^2"},
        {"F1*L1", 1, "kips*in"},
        {"F*L1", 2, "kN*mm"},
        {"F/L2", 1, "lbs/ft"},
    };
    for (const auto& c : cases) {
        field.SetUnitsString(c.units);
        field.SetUnits(c.system);
        EXPECT_EQ(field.UnitLabel(), c.label) << c.units << " " << c.system;
    }
    field.SetUnits(0);
    EXPECT_EQ(field.Units(), 1);
    field.SetUnits(7);
    EXPECT_EQ(field.Units(), 3);
}

} // namespace

namespace {

// Values converted between unit systems carry binary noise: 3 ft is 0.914400000003658 m after
// a conversion in single precision, 35 ft back from metres 35.0000000000001.
TEST_F(NumericField, ShowsTenSignificantDigitsAndKeepsTheValueWhole) {
    struct Case {
        double value;
        const char* shown;
    };
    const Case cases[] = {{0.914400000003658, "0.9144"},     {35.0000000000001, "35"},
                          {10.6680000000427, "10.668"},      {1.0 / 3.0, "0.3333333333"},
                          {123456789012.0, "1.23456789E11"}, {-0.1, "-0.1"}};
    for (const Case& c : cases) {
        field.SetNumber(c.value);
        EXPECT_EQ(field.Text(), c.shown) << c.value;
        // Leaving the field without typing commits the value itself, not its ten digits.
        EXPECT_DOUBLE_EQ(field.Number(), c.value);
        EXPECT_TRUE(field.ExitCheck().valid);
        EXPECT_EQ(field.Text(), c.shown);
        EXPECT_EQ(field.Number(), c.value) << c.value;
    }
}

TEST_F(NumericField, AnEditedTextIsTheValueItSays) {
    field.SetNumber(35.0000000000001);
    // Typing the same digits is an edit: 35 is what the user wrote.
    field.ForgetShownValue();
    field.SetText("35");
    EXPECT_EQ(field.Number(), 35.0);
    // Another text evaluates, and the value of an expression is kept whole after the check.
    field.SetNumber(0.914400000003658);
    field.SetText("1/3");
    EXPECT_TRUE(field.ExitCheck().valid);
    EXPECT_EQ(field.Text(), "0.3333333333");
    EXPECT_EQ(field.Number(), 1.0 / 3.0);
    // A clamped value is the bound itself.
    field.SetMaxVal(0.25);
    EXPECT_EQ(field.Number(), 0.25);
}

} // namespace
