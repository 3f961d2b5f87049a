#include "UnitTemplates.h"

#include <cmath>

namespace vorlan::toolkit {
namespace {

// English units per SI unit of each force and length token.
double forceFactor(char selector) {
    switch (selector) {
    case '0':
        return 224.8089237; // lbs per kN
    case '1':
        return 0.2248089237; // kips per kN
    case '4':
        return 5.7101483; // lb-sec2/in per Mg
    case '5':
        return 1.0; // sec
    case '6':
        return 68.364249; // slug per Mg
    default:
        return 0.1124044745; // tons per kN
    }
}

double lengthFactor(char selector) {
    switch (selector) {
    case '0':
        return 39.37007874; // in per m
    case '1':
        return 0.03937007874; // in per mm
    case '3':
        return 1.0; // rad
    default:
        return 3.280839895; // ft per m
    }
}

int exponentDigit(char c) {
    return (c >= '0' && c <= '9') ? c - '0' : 1;
}

bool isForceSelector(char c) {
    return c == '0' || c == '1' || c == '2' || c == '4' || c == '5' || c == '6';
}

// One side of the template's "/": a force token, then a length token.
double partFactor(std::string part) {
    double force = 1.0;
    if (!part.empty() && part[0] == 'F') {
        if (part.size() < 2 || !isForceSelector(part[1])) part.insert(1, "0");
        int exponent = 1;
        std::size_t consumed = 3;
        if (part.size() > 2 && part[2] == '^') {
            exponent = part.size() > 3 ? exponentDigit(part[3]) : 1;
            consumed = 5;
        }
        force = std::pow(forceFactor(part[1]), exponent);
        part.erase(0, std::min(consumed, part.size()));
    }
    double length = 1.0;
    if (!part.empty() && part[0] == 'L') {
        if (part.size() < 2 || part[1] < '0' || part[1] > '3') part.insert(1, "0");
        const int exponent = part.size() > 3 ? exponentDigit(part[3]) : 1;
        length = std::pow(lengthFactor(part[1]), exponent);
    }
    return force * length;
}

struct TokenLabels {
    const char* token;
    const char* english;
    const char* si;
    const char* letter;
};

// Replaced in this order, so "F2" is found before "F" and "L2" before "L".
constexpr TokenLabels kTokens[] = {
    {"F2", "tons", "kN", "F"}, {"F1", "kips", "kN", "F"}, {"F4", "lb-sec2/in", "Mg", "M"},
    {"F5", "sec", "sec", "T"}, {"F6", "slug", "Mg", "F"}, {"F", "lbs", "kN", "F"},
    {"L3", "rad", "rad", "L"}, {"L2", "ft", "m", "L"},    {"L1", "in", "mm", "L"},
    {"L", "in", "m", "L"},
};

} // namespace

double UnitFactor(int from, int to, const std::string& unitTemplate) {
    int direction = 0;
    if (from == kEnglishUnits && to == kSIUnits) direction = -1;
    if (from == kSIUnits && to == kEnglishUnits) direction = 1;
    if (direction == 0) return 1.0;
    const std::size_t slash = unitTemplate.find('/');
    const std::string numerator = unitTemplate.substr(0, slash);
    const std::string denominator =
        slash == std::string::npos ? std::string() : unitTemplate.substr(slash + 1);
    const double factor = partFactor(numerator) / partFactor(denominator);
    return direction > 0 ? factor : 1.0 / factor;
}

std::string UnitLabel(const std::string& unitTemplate, int unitSystem) {
    std::string text = unitTemplate;
    for (const auto& token : kTokens) {
        const std::string label = unitSystem == kEnglishUnits ? token.english
                                  : unitSystem == kSIUnits    ? token.si
                                                              : token.letter;
        const std::string name = token.token;
        for (std::size_t at = text.find(name); at != std::string::npos;
             at = text.find(name, at + label.size()))
            text.replace(at, name.size(), label);
    }
    return text;
}

} // namespace vorlan::toolkit
