#include "AxisUnitLabel.h"

#include <array>
#include <string_view>

namespace vorlan::toolkit {
namespace {

struct UnitToken {
    std::string_view token;
    std::string_view english;
    std::string_view si;
};

// Longest token first: "F2" is looked for before "F1" and "F".
constexpr std::array<UnitToken, 3> kForceTokens{
    {{"F2", "tons", "kN"}, {"F1", "kips", "kN"}, {"F", "lbs", "kN"}}};
constexpr std::array<UnitToken, 3> kLengthTokens{
    {{"L2", "ft", "m"}, {"L1", "in", "mm"}, {"L", "in", "m"}}};

void replaceAll(std::string& text, std::string_view token, std::string_view label) {
    std::size_t position = 0;
    while ((position = text.find(token, position)) != std::string::npos) {
        text.replace(position, token.size(), label);
        position += label.size();
    }
}

// Only the first token kind present is replaced, so "F2" never leaves a stray "2" behind an "F".
template <std::size_t N>
void replaceFirstKindPresent(std::string& text, const std::array<UnitToken, N>& tokens, int units) {
    for (const UnitToken& kind : tokens) {
        if (text.find(kind.token) != std::string::npos) {
            replaceAll(text, kind.token, units == 1 ? kind.english : kind.si);
            return;
        }
    }
}

} // namespace

std::string unitLabel(const std::string& unitTemplate, int units) {
    if (units != 1 && units != 2) return unitTemplate;
    std::string label = unitTemplate;
    // Forces first: their labels ("lbs", "tons", "kN") hold no length token, and the length
    // labels hold no force token, so the two passes never touch each other's words.
    replaceFirstKindPresent(label, kForceTokens, units);
    replaceFirstKindPresent(label, kLengthTokens, units);
    return label;
}

std::string axisCaption(const std::string& caption, const std::string& unitTemplate, int units) {
    if (unitTemplate.empty()) return caption;
    return caption + " (" + unitLabel(unitTemplate, units) + ")";
}

} // namespace vorlan::toolkit
