/*
 * Evaluates a typed numeric entry by rewriting its text. EvaluateExpression drops blanks and tabs,
 * replaces each innermost parenthesised group with its value through a recursive call, and marks
 * the minus signs that subtract. It then splits the text into operands and operators and folds the
 * operators level by level, left to right, writing each result back as text. EvaluateOperand turns
 * one operand into a double by peeling function prefixes and "!" suffixes and by reading
 * constants, "$" hexadecimal or numbers in the user's decimal format. The arithmetic helpers raise
 * EMathError in place of NaN or infinity, and malformed text raises EAssignError with a shared
 * prefix.
 */
#include "ExpressionEvaluator.h"

#include "NumberText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <numbers>
#include <string_view>
#include <vector>

namespace vorlan::toolkit {
namespace {

// A subtracting minus is rewritten as code 155 so the splitter can tell it from a sign. The sign
// mark is only written into the working copy in classifyMinusSigns, so a minus that follows a sign
// is also read as a sign.
constexpr char kSubtraction = static_cast<char>(155);
constexpr char kSignMark = '~';

// Every EAssignError message starts with this prefix, followed by the reason.
const std::string kPrefix = "Entry could not be evaluated:\r";

[[noreturn]] void raiseBlank() {
    throw EAssignError(kPrefix + "entry cannot be blank");
}
[[noreturn]] void raiseParentheses() {
    throw EAssignError(kPrefix + "() (parentheses) do not match");
}
[[noreturn]] void raiseExpression() {
    throw EAssignError(kPrefix + "invalid expression");
}
[[noreturn]] void raiseCharacter() {
    throw EAssignError(kPrefix + "invalid character(s) in expression");
}
[[noreturn]] void raiseHex() {
    throw EAssignError(kPrefix + "invalid use of $ (hex function)");
}
[[noreturn]] void raiseFactorial() {
    throw EAssignError(kPrefix + "! (factoral) applicable to integers only");
}

// Every computed value passes through here, so no NaN or infinity is ever written back.
double checked(double value) {
    // NaN is reported as an invalid operation and either infinity as an overflow.
    if (std::isnan(value)) throw EMathError(kInvalidOperation);
    if (std::isinf(value)) throw EMathError(kOverflow);
    return value;
}

double divide(double numerator, double denominator) {
    // Only an exact zero is refused here; a tiny denominator that overflows the quotient is caught
    // by checked.
    if (denominator == 0.0) throw EMathError(kDivisionByZero);
    return checked(numerator / denominator);
}

// Shared by ln, log and the non-integer branch of power: zero counts as division by zero and a
// negative value as an invalid operation.
double logarithmArgument(double value) {
    if (value == 0.0) throw EMathError(kDivisionByZero);
    if (value < 0.0) throw EMathError(kInvalidOperation);
    return value;
}

// Rounding to a whole number that must fit the integer type of the result.
double wholeInRange(double value, double lowest, double highest) {
    // The negated comparison also rejects NaN, since every comparison with NaN is false.
    if (!(value >= lowest && value <= highest)) throw EMathError(kInvalidOperation);
    return value;
}

constexpr double kInt32Min = -2147483648.0;
constexpr double kInt32Max = 2147483647.0;
// -2^63 is exactly representable, so the lower bound needs no adjustment.
constexpr double kInt64Min = -9223372036854775808.0;
// 2^63 itself does not fit; the largest double below it does.
const double kInt64Max = std::nextafter(9223372036854775808.0, 0.0);

using Function = double (*)(double);

struct NamedFunction {
    std::string_view name;
    Function apply;
};

// Matched as prefixes in this order, so a longer name is found before the shorter one it
// starts with ("arctanh" before "arctan", "cosh" before "cos").
const std::array<NamedFunction, 24> kFunctions = {{
    {"arctanh", [](double x) { return checked(std::atanh(x)); }},
    {"arctan", [](double x) { return checked(std::atan(x)); }},
    {"cotan", [](double x) { return divide(1.0, std::tan(x)); }},
    {"tanh", [](double x) { return checked(std::tanh(x)); }},
    {"tan", [](double x) { return checked(std::tan(x)); }},
    {"arccosh", [](double x) { return checked(std::acosh(x)); }},
    {"arccos", [](double x) { return checked(std::acos(x)); }},
    {"cosh", [](double x) { return checked(std::cosh(x)); }},
    {"cos", [](double x) { return checked(std::cos(x)); }},
    {"sec", [](double x) { return divide(1.0, std::cos(x)); }},
    {"arcsinh", [](double x) { return checked(std::asinh(x)); }},
    {"arcsin", [](double x) { return checked(std::asin(x)); }},
    {"sinh", [](double x) { return checked(std::sinh(x)); }},
    {"sin", [](double x) { return checked(std::sin(x)); }},
    {"csc", [](double x) { return divide(1.0, std::sin(x)); }},
    {"abs", [](double x) { return std::fabs(x); }},
    {"frac", [](double x) { return x - std::trunc(x); }},
    {"int", [](double x) { return std::trunc(x); }},
    {"ln", [](double x) { return checked(std::log(logarithmArgument(x))); }},
    {"round", [](double x) { return wholeInRange(std::nearbyint(x), kInt64Min, kInt64Max); }},
    {"ceil", [](double x) { return wholeInRange(std::ceil(x), kInt32Min, kInt32Max); }},
    {"floor", [](double x) { return wholeInRange(std::floor(x), kInt32Min, kInt32Max); }},
    {"log", [](double x) { return checked(std::log10(logarithmArgument(x))); }},
    {"sqrt",
     [](double x) {
         // std::sqrt would return NaN for a negative argument, so the case is refused before the
         // call.
         if (x < 0.0) throw EMathError(kInvalidOperation);
         return std::sqrt(x);
     }},
}};

// Only ASCII letters are lowered, independent of locale.
std::string lowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Uses the shortest round-trip digits, so a value written back into the text reads back as the
// same double.
std::string valueText(double value) {
    return FormatGeneral(value, kIntermediateDigits);
}

// Example: 5 multiplies k = 2..5 to give 120, -3 gives -(2*3) = -6, 0 and 1 give 1, and 2.5 is
// rejected.
double factorial(double n) {
    if (n != std::trunc(n)) raiseFactorial();
    double product = 1.0;
    // The product overflows long before a huge argument could keep the loop going.
    for (double k = 2.0; k <= std::fabs(n); k += 1.0)
        product = checked(product * k);
    return n < 0.0 ? -product : product;
}

// Only lower-case digits are accepted, because EvaluateOperand lowers the operand first; "$10"
// gives 16.
double hexadecimal(const std::string& text) {
    // "$" and one to eight hexadecimal digits: a 32-bit integer, "$FFFFFFFF" being -1.
    if (text.size() < 2 || text.size() > 9) raiseHex();
    std::uint32_t value = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        std::uint32_t digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<std::uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<std::uint32_t>(c - 'a' + 10);
        else
            raiseHex();
        value = value * 16 + digit;
    }
    // Reinterpreting the unsigned bits as int32 turns values of 2^31 and above negative.
    return static_cast<double>(static_cast<std::int32_t>(value));
}

// 0^0 is 1 because the zero exponent is tested first. Integer exponents in the int32 range use
// square-and-multiply, so negative bases work; any other exponent goes through exp(y*ln x) and
// needs a positive base.
double power(double base, double exponent) {
    if (exponent == 0.0) return 1.0;
    if (base == 0.0 && exponent > 0.0) return 0.0;
    if (exponent == std::trunc(exponent) && exponent >= kInt32Min && exponent <= kInt32Max) {
        auto count = static_cast<std::int64_t>(exponent);
        const bool reciprocal = count < 0;
        if (reciprocal) count = -count;
        double result = 1.0;
        double factor = base;
        // Example 2^5: count 101b gives result 2 and factor 4, then count 1 gives result 2*16 =
        // 32.
        while (count > 0) {
            if (count & 1) result *= factor;
            count >>= 1;
            // Skips a last squaring whose value would never be used.
            if (count > 0) factor *= factor;
        }
        if (!reciprocal) return checked(result);
        // A negative power of a large base is too small for a double, not too large: it
        // flushes to zero as a typed 1e-400 does.
        if (std::isinf(result)) return std::copysign(0.0, result);
        // 0 raised to a negative integer leaves result 0, so this reports division by zero.
        return divide(1.0, result);
    }
    return checked(std::exp(exponent * std::log(logarithmArgument(base))));
}

// Works on the truncated 64-bit integers: 7.9 % 2.5 is 7 % 2 = 1, and the sign follows the
// dividend, so -7 % 2 is -1.
double remainder64(double left, double right) {
    const double a = std::trunc(left);
    const double b = std::trunc(right);
    if (!(a >= kInt64Min && a <= kInt64Max && b >= kInt64Min && b <= kInt64Max))
        throw EMathError(kInvalidOperation);
    const auto dividend = static_cast<std::int64_t>(a);
    const auto divisor = static_cast<std::int64_t>(b);
    if (divisor == 0) throw EMathError(kDivisionByZero);
    if (divisor == -1) return 0.0; // avoids the overflow of INT64_MIN % -1
    return static_cast<double>(dividend % divisor);
}

// A plain "-" is not here, only the subtraction mark, so a sign stays inside its operand.
bool isOperatorCharacter(char c) {
    switch (c) {
    case '^':
    case '*':
    case '/':
    case '%':
    case '+':
    case kSubtraction:
    case '=':
    case '|':
    case '&':
        return true;
    default:
        return false;
    }
}

// A "-" after any of these is a sign. The exponent letters keep "1e-5" as one operand, and the two
// minus marks make the minus of "3--2" a sign.
bool precedesSign(char c) {
    switch (c) {
    case '%':
    case '&':
    case '*':
    case '+':
    case '/':
    case '=':
    case 'E':
    case '^':
    case 'e':
    case '|':
    case kSignMark:
    case kSubtraction:
        return true;
    default:
        return false;
    }
}

// For "&" and "|", any non-zero value counts as true and the result is 1 or 0; "=" compares
// exactly.
double apply(char op, double left, double right) {
    switch (op) {
    case '^':
        return power(left, right);
    case '*':
        return checked(left * right);
    case '/':
        return divide(left, right);
    case '%':
        return remainder64(left, right);
    case '&':
        return (left != 0.0 && right != 0.0) ? 1.0 : 0.0;
    case '+':
        return checked(left + right);
    case kSubtraction:
        return checked(left - right);
    case '|':
        return (left != 0.0 || right != 0.0) ? 1.0 : 0.0;
    default: // '='
        return left == right ? 1.0 : 0.0;
    }
}

// Pairs the first ")" with the nearest "(" before it, so groups resolve from the inside out:
// "2*(3+(1+1))" becomes "2*(3+2)" and then "2*5". An empty group "()" raises the blank-entry error
// through the recursive call.
std::string replaceInnermostGroups(std::string text) {
    for (;;) {
        const std::size_t close = text.find(')');
        if (close == std::string::npos) return text;
        const std::size_t open = text.rfind('(', close);
        if (open == std::string::npos) raiseParentheses();
        const double inner = EvaluateExpression(text.substr(open + 1, close - open - 1));
        text.replace(open, close - open + 1, valueText(inner));
    }
}

// Marks every "-" that subtracts with code 155; signs stay "-".
std::string classifyMinusSigns(std::string text) {
    // Marks are written into the working copy so each decision sees how the previous minus was
    // classified, while the returned text keeps "-" for signs.
    std::string working = text;
    for (std::size_t i = 0; i < working.size(); ++i) {
        if (working[i] != '-') continue;
        // The function-name test covers text such as "abs-3", left behind when "abs(-3)" has had
        // its group replaced.
        const bool sign =
            i == 0 || IsFunctionName(working.substr(0, i)) || precedesSign(working[i - 1]);
        if (sign) {
            working[i] = kSignMark;
        } else {
            working[i] = kSubtraction;
            text[i] = kSubtraction;
        }
    }
    return text;
}

} // namespace

// Lets classifyMinusSigns treat a minus right after a bare function name, "!" or "$" as a sign.
bool IsFunctionName(const std::string& text) {
    const std::string lower = lowerCase(text);
    if (lower == "!" || lower == "$") return true;
    for (const auto& function : kFunctions)
        if (lower == function.name) return true;
    return false;
}

double EvaluateOperand(const std::string& operandText) {
    // Removing every "--" again and again leaves each run of signs with its count modulo 2,
    // so a doubled sign cancels.
    std::string text;
    // Example: "---5" keeps one minus and becomes "-5", while "--5" becomes "5".
    for (std::size_t i = 0; i < operandText.size();) {
        if (operandText[i] != '-') {
            text += operandText[i++];
            continue;
        }
        std::size_t run = 0;
        for (; i < operandText.size() && operandText[i] == '-'; ++i)
            ++run;
        if (run % 2 == 1) text += '-';
    }
    text = lowerCase(text);

    // Function prefixes and "!" suffixes are peeled off outermost first and applied
    // innermost first; done in a loop so a long chain such as "absabsabs...1" cannot
    // exhaust the stack.
    std::vector<Function> pending;
    // Held as a Function so the one pending list can hold factorials and prefix functions
    // together.
    const Function kFactorial = factorial;
    std::string_view rest = text;
    double value = 0.0;
    for (;;) {
        // Constants match only as the whole remaining text, so "sqrtpi" peels "sqrt" and then
        // reads "pi".
        if (rest == "pi" || rest == "-pi") {
            value = rest[0] == '-' ? -std::numbers::pi : std::numbers::pi;
            break;
        }
        if (rest == "e" || rest == "-e") {
            value = rest[0] == '-' ? -std::numbers::e : std::numbers::e;
            break;
        }
        const auto function =
            std::find_if(kFunctions.begin(), kFunctions.end(), [rest](const NamedFunction& f) {
                // A prefix compare; substr shortens safely when rest is shorter than the name.
                return rest.substr(0, f.name.size()) == f.name;
            });
        if (function != kFunctions.end()) {
            pending.push_back(function->apply);
            rest.remove_prefix(function->name.size());
            continue;
        }
        // Suffixes are peeled after every prefix, so a factorial applies before the prefix
        // functions: "sqrt4!" is sqrt(24).
        if (!rest.empty() && rest.back() == '!') {
            pending.push_back(kFactorial);
            rest.remove_suffix(1);
            continue;
        }
        if (!rest.empty() && rest.front() == '$') {
            value = hexadecimal(std::string(rest));
            break;
        }
        // Overflow becomes EMathError and any other failed read becomes an invalid-character
        // error. A value too small for a double reads as 0.
        const NumberRead number = ReadNumber(std::string(rest));
        if (number.status == NumberReadStatus::Overflow) throw EMathError(kOverflow);
        if (number.status != NumberReadStatus::Ok) raiseCharacter();
        value = number.value;
        break;
    }
    // Reverse order applies the innermost operation first.
    for (auto it = pending.rbegin(); it != pending.rend(); ++it)
        value = (*it)(value);
    return value;
}

double EvaluateExpression(const std::string& entry) {
    // Only a truly empty entry is reported as blank; an entry of only spaces leaves no operand and
    // fails the count check below.
    if (entry.empty()) raiseBlank();
    std::string text;
    for (char c : entry)
        if (c != ' ' && c != '\t') text += c;

    // Groups are replaced before minus signs are classified, so a negative group value such as
    // "-3" is seen as a sign.
    text = classifyMinusSigns(replaceInnermostGroups(text));

    std::vector<std::string> operands;
    std::vector<char> operators;
    std::string operand;
    for (char c : text) {
        if (isOperatorCharacter(c)) {
            operands.push_back(operand);
            operators.push_back(c);
            operand.clear();
        } else {
            operand += c;
        }
    }
    // A trailing operator leaves no operand after it, which is an expression error.
    if (!operand.empty()) operands.push_back(operand);
    // Example: "2+" gives one operand and one operator, so it is rejected.
    if (operands.size() != operators.size() + 1) raiseExpression();

    // The levels give precedence: in "2+3*4^2", 4^2 = 16, then 3*16 = 48, then 2+48 = 50. Within a
    // level folding runs left to right, so "2^3^2" is 8^2 = 64. The third string holds "+", the
    // subtraction mark and "|", so its length is given explicitly.
    const std::array<std::string_view, 4> passes = {"^", "*/%&", std::string_view("+\x9b|", 3),
                                                    "="};
    for (std::string_view level : passes) {
        std::size_t i = 0;
        // i is not advanced after a fold, so the operator that moves into position i is tested
        // next.
        while (i < operators.size()) {
            if (level.find(operators[i]) == std::string_view::npos) {
                ++i;
                continue;
            }
            // Both operands are read again from text, including earlier folded results, which
            // kIntermediateDigits keeps exact.
            const double result =
                apply(operators[i], EvaluateOperand(operands[i]), EvaluateOperand(operands[i + 1]));
            operands[i] = valueText(result);
            operands.erase(operands.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            operators.erase(operators.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // The single operand left is also the whole entry when it held no operators.
    return EvaluateOperand(operands.front());
}

} // namespace vorlan::toolkit
