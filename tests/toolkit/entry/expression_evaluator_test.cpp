#include "DecimalSeparator.h"
#include "ExpressionEvaluator.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>

using namespace vorlan::toolkit;
using vorlan::platform::ScopedDecimalSeparator;

namespace {

const std::string kBlank = "Entry could not be evaluated:\rentry cannot be blank";
const std::string kParentheses = "Entry could not be evaluated:\r() (parentheses) do not match";
const std::string kExpression = "Entry could not be evaluated:\rinvalid expression";
const std::string kCharacter = "Entry could not be evaluated:\rinvalid character(s) in expression";
const std::string kHex = "Entry could not be evaluated:\rinvalid use of $ (hex function)";
const std::string kFactorial =
    "Entry could not be evaluated:\r! (factoral) applicable to integers only";

struct EvaluationCase {
    const char* text;
    std::optional<double> value; // expected value, or
    std::string message;         // the EAssignError message
};

// Values worked by hand from the rewriting rules: groups first, "-" as sign after an
// operator, a function name or an exponent letter, then "^", "* / % &", "+ - |", "=",
// each level left to right.
const EvaluationCase kCases[] = {
    {"2+3*4", 14.0, ""},         // 3*4 = 12 first, then 2+12
    {"(2+3)*4", 20.0, ""},       // group 5, then 5*4
    {"2^-1", 0.5, ""},           // "-" after "^" is a sign: 2^(-1)
    {"2*-3", -6.0, ""},          // "-" after "*" is a sign
    {"5--3", 8.0, ""},           // subtraction of -3
    {"-5-3", -8.0, ""},          // leading sign, then subtraction
    {"--5", 5.0, ""},            // a doubled sign cancels
    {"2^3^2", 64.0, ""},         // (2^3)^2, left to right
    {"8/2/2", 2.0, ""},          // (8/2)/2
    {"2*(3.5+1)", 9.0, ""},      // 2*4.5
    {"1e-5", 1e-5, ""},          // "-" after "e" belongs to the exponent
    {"(1e-7)+1", 1.0000001, ""}, // the group is written back as "1E-7"
    {"1e30*1e30", 1e60, ""},     // intermediate "1E60" reads back
    {"sin(-pi/2)", -1.0, ""},    // sin of -pi/2
    {"7%3", 1.0, ""},
    {"-7%3", -1.0, ""}, // remainder takes the sign of the dividend
    {"7.9%3", 1.0, ""}, // 7.9 truncated to 7
    {"1&0", 0.0, ""},
    {"0&1", 0.0, ""},
    {"2&3", 1.0, ""},
    {"0|0", 0.0, ""},
    {"0|5", 1.0, ""},
    {"3=3", 1.0, ""},
    {"1+1=2", 1.0, ""}, // "=" is the last level
    {"5!", 120.0, ""},
    {"3!!", 720.0, ""}, // (3!)! = 6!
    {"-3!", -6.0, ""},  // 3! with the sign of -3
    {"0!", 1.0, ""},
    {"$1A", 26.0, ""},
    {"$ff", 255.0, ""},
    {"$FFFFFFFF", -1.0, ""}, // a 32-bit integer
    {"3 . 5", 3.5, ""},      // blanks are removed
    {"\t4 *\t2", 8.0, ""},   // and tabs
    {"PI", std::numbers::pi, ""},
    {"-e", -std::numbers::e, ""},
    {"abs-4", 4.0, ""},
    {"ceil(2.1)", 3.0, ""},
    {"floor(-2.1)", -3.0, ""},
    {"round(2.5)", 2.0, ""}, // halves to the even neighbour
    {"round(3.5)", 4.0, ""},
    {"int(-2.7)", -2.0, ""},
    {"frac(2.75)", 0.75, ""},
    {"log(1000)", 3.0, ""},
    {"ln(e)", 1.0, ""},
    {"sqrt(16)", 4.0, ""},
    {"cosh0", 1.0, ""}, // "cosh" is matched before "cos"
    {"2(3)", 23.0, ""}, // the group's value takes its place in the text
    {"", std::nullopt, kBlank},
    {"()", std::nullopt, kBlank},
    {"2)", std::nullopt, kParentheses},
    {"(2", std::nullopt, kCharacter},
    {"5+", std::nullopt, kExpression},
    {"*5", std::nullopt, kCharacter},
    {"5++3", std::nullopt, kCharacter},
    {"+5", std::nullopt, kCharacter},
    {"2E+3", std::nullopt, kCharacter}, // cut at "+": "2E" is not a number
    {"2*sin-30", std::nullopt, kCharacter},
    {"cosec30", std::nullopt, kCharacter}, // "cos" of "ec30"
    {"abc", std::nullopt, kCharacter},
    {"inf", std::nullopt, kCharacter},
    {"nan", std::nullopt, kCharacter},
    {"1..2", std::nullopt, kCharacter},
    {"2.5!", std::nullopt, kFactorial},
    {"$xyz", std::nullopt, kHex},
    {"$", std::nullopt, kHex},
    {"$123456789", std::nullopt, kHex}, // more than 32 bits
    // 2^-2000 is about 8.7E-603 and 10^-400 is 1E-400, both below the smallest double:
    // they flush to 0 like a typed 1e-400; they are not an overflow
    {"2^-2000", 0.0, ""},
    {"10^-400", 0.0, ""},
    {"(0-2)^-1", -0.5, ""}, // 1 / (-2)^1
};

class EvaluationTable : public ::testing::TestWithParam<EvaluationCase> {};

TEST_P(EvaluationTable, GivesValueOrMessage) {
    ScopedDecimalSeparator dot('.');
    const EvaluationCase& c = GetParam();
    if (c.value) {
        EXPECT_NEAR(EvaluateExpression(c.text), *c.value,
                    1e-12 * std::max(1.0, std::fabs(*c.value)))
            << c.text;
    } else {
        try {
            EvaluateExpression(c.text);
            ADD_FAILURE() << "no error for \"" << c.text << "\"";
        } catch (const EAssignError& error) {
            EXPECT_EQ(error.what(), c.message) << c.text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, EvaluationTable, ::testing::ValuesIn(kCases));

TEST(ExpressionEvaluator, FunctionAppliesToSignedOperand) {
    ScopedDecimalSeparator dot('.');
    // "-" right after a function name is a sign: sin(-30 rad) = 0.9880316240928618
    EXPECT_NEAR(EvaluateExpression("sin-30"), std::sin(-30.0), 1e-15);
    EXPECT_NEAR(EvaluateExpression("sqrt(2)/2"), 0.70710678118654752, 1e-15);
}

TEST(ExpressionEvaluator, ArithmeticFaultsAreClearErrors) {
    ScopedDecimalSeparator dot('.');
    const struct {
        const char* text;
        const char* message;
    } faults[] = {
        {"1/0", kDivisionByZero},
        {"7%0", kDivisionByZero},
        {"0^-1", kDivisionByZero},
        {"ln(0)", kDivisionByZero},
        {"sqrt(-1)", kInvalidOperation},
        {"ln(-2)", kInvalidOperation},
        {"log(0-5)", kInvalidOperation},
        {"arccos(2)", kInvalidOperation},
        {"(0-8)^0.5", kInvalidOperation},
        {"10^400", kOverflow},
        {"1e999", kOverflow},
        {"200!", kOverflow},
        {"1e300*1e300", kOverflow},
        {"ceil(1e10)", kInvalidOperation},
        {"1e19%3", kInvalidOperation},
        {"cotan0", kDivisionByZero},
    };
    for (const auto& fault : faults) {
        try {
            EvaluateExpression(fault.text);
            ADD_FAILURE() << "no error for " << fault.text;
        } catch (const EMathError& error) {
            EXPECT_STREQ(error.what(), fault.message) << fault.text;
        }
    }
}

TEST(ExpressionEvaluator, UsesTheUsersDecimalSeparator) {
    ScopedDecimalSeparator comma(',');
    EXPECT_DOUBLE_EQ(EvaluateExpression("2,5*2"), 5.0);
    // 1/4 is written back as "0,25" and read again
    EXPECT_DOUBLE_EQ(EvaluateExpression("(1/4)*2"), 0.5);
    EXPECT_DOUBLE_EQ(EvaluateExpression("1,5e-3"), 0.0015);
    EXPECT_THROW(EvaluateExpression("3.5"), EAssignError);
    EXPECT_EQ(FormatGeneral(2.5, 17), "2,5");
}

TEST(ExpressionEvaluator, IsFunctionNameIsExact) {
    EXPECT_TRUE(IsFunctionName("SIN"));
    EXPECT_TRUE(IsFunctionName("arctanh"));
    EXPECT_TRUE(IsFunctionName("$"));
    EXPECT_TRUE(IsFunctionName("!"));
    EXPECT_FALSE(IsFunctionName("2*sin"));
    EXPECT_FALSE(IsFunctionName("cosec"));
}

TEST(NumberText, GeneralFormat) {
    ScopedDecimalSeparator dot('.');
    const struct {
        double value;
        int digits;
        const char* text;
    } cases[] = {
        {0.0, 18, "0"},
        {1e30, 17, "1E30"},       // no "+" in the exponent
        {1e-7, 17, "1E-7"},       // below 0.00001: scientific
        {0.00001, 18, "0.00001"}, // at 0.00001: fixed
        {1e17, 18, "100000000000000000"},
        {1e18, 18, "1E18"}, // 19 integer digits exceed 18
        {-2.5, 18, "-2.5"},
        {1.0 / 3.0, 8, "0.33333333"},
        {123456789.0, 8, "1.2345679E8"},
        {0.1, 15, "0.1"},
        {0.1 + 0.2, 15, "0.3"},
        {-1234.5, 15, "-1234.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatGeneral(c.value, c.digits), c.text) << c.value;
}

TEST(NumberText, ReadNumberAcceptsOnlyWholeNumbers) {
    ScopedDecimalSeparator dot('.');
    EXPECT_EQ(ReadNumber("2.5e-3").status, NumberReadStatus::Ok);
    EXPECT_DOUBLE_EQ(ReadNumber(".5").value, 0.5);
    EXPECT_DOUBLE_EQ(ReadNumber("5.").value, 5.0);
    EXPECT_EQ(ReadNumber("1e-400").value, 0.0);
    EXPECT_EQ(ReadNumber("1e400").status, NumberReadStatus::Overflow);
    for (const char* bad : {"", "-", ".", "1e", "1 ", "0x10", "infinity", "1e+"})
        EXPECT_EQ(ReadNumber(bad).status, NumberReadStatus::Invalid) << bad;
}

// Out of the double range, too large and too small are told apart by the magnitude of the
// whole text: the sign of the exponent alone says nothing about a long mantissa.
TEST(NumberText, LongMantissasAreJudgedByTheirMagnitude) {
    ScopedDecimalSeparator comma(',');
    const std::string zeros(400, '0');
    struct Case {
        std::string text;
        NumberReadStatus status;
        double value;
    };
    const Case cases[] = {
        {"1" + zeros + "e-1", NumberReadStatus::Overflow, 0.0},  // 10^399
        {"-1" + zeros + "E-8", NumberReadStatus::Overflow, 0.0}, // -10^392
        {"0," + zeros + "1e-1", NumberReadStatus::Ok, 0.0},      // 10^-402 flushes to 0
        {"0," + zeros + "1e+500", NumberReadStatus::Ok, 1e99},   // 10^-401 * 10^500
        {"1" + zeros + "e-400", NumberReadStatus::Ok, 1.0},      // 10^400 * 10^-400
        {"1e-99999999999999999999", NumberReadStatus::Ok, 0.0},  // exponent beyond any integer
        {"1e99999999999999999999", NumberReadStatus::Overflow, 0.0},
    };
    for (const auto& c : cases) {
        const NumberRead read = ReadNumber(c.text);
        EXPECT_EQ(read.status, c.status) << c.text.substr(0, 20);
        EXPECT_DOUBLE_EQ(read.value, c.value) << c.text.substr(0, 20);
    }
    // and the evaluator reports it as the overflow it is
    try {
        EvaluateExpression("1" + zeros + "e-1");
        ADD_FAILURE() << "no error";
    } catch (const EMathError& error) {
        EXPECT_STREQ(error.what(), kOverflow);
    }
}

TEST(DecimalSeparator, ScopedGuardRestoresOnException) {
    const char before = vorlan::platform::DecimalSeparator();
    try {
        ScopedDecimalSeparator comma(before == ',' ? ';' : ',');
        throw std::runtime_error("run failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(vorlan::platform::DecimalSeparator(), before);
}

} // namespace

namespace {

TEST(ExpressionEvaluator, LongOperandChainsDoNotExhaustTheStack) {
    ScopedDecimalSeparator dot('.');
    std::string chain;
    for (int i = 0; i < 200000; ++i)
        chain += "abs";
    EXPECT_EQ(EvaluateExpression(chain + "2.5"), 2.5);
    EXPECT_THROW(EvaluateExpression("3" + std::string(100000, '!')), EMathError);
}

} // namespace
