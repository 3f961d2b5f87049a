/*
 * Holds editable copies of a graph's curve active flags and legend names. Constructors copy them
 * from the TGraphPlot, edits change only the copies, and applyTo writes them back. Writing stops
 * at the smaller of the copy's and the graph's curve counts.
 */
#include "CurveDialogRules.h"

#include <algorithm>

namespace vorlan::toolkit {

ActiveCurvesChoice::ActiveCurvesChoice(const TGraphPlot& graph) {
    for (int index = 0; index < graph.CurveCount(); ++index) {
        active_.push_back(graph.Curves[index].Active);
        names_.push_back(graph.displayName(index));
    }
}

std::string ActiveCurvesChoice::lineText(int line) const {
    // For an active curve "Depth" this gives " yes :    Depth". at() throws for a line out of
    // range.
    return std::string(isActive(line) ? " yes : " : " no  : ") + "   " +
           names_.at(static_cast<std::size_t>(line));
}

void ActiveCurvesChoice::toggle(int line) {
    if (line < 0 || line >= lineCount()) return;
    active_[static_cast<std::size_t>(line)] = !active_[static_cast<std::size_t>(line)];
}

void ActiveCurvesChoice::toggleSelected(const std::vector<int>& selected, int current) {
    // With one line selected, the current line is toggled rather than the selected index.
    if (selected.size() == 1) {
        toggle(current);
        return;
    }
    for (int line : selected)
        toggle(line);
}

void ActiveCurvesChoice::setAll(bool active) {
    std::fill(active_.begin(), active_.end(), active);
}

void ActiveCurvesChoice::applyTo(TGraphPlot& graph) const {
    // Bounding by both counts keeps index inside the graph if its curves changed since the copy.
    for (int index = 0; index < std::min(lineCount(), graph.CurveCount()); ++index)
        graph.Curves[index].Active = active_[static_cast<std::size_t>(index)];
}

LegendNamesEditing::LegendNamesEditing(const TGraphPlot& graph) {
    for (int index = 0; index < graph.CurveCount(); ++index)
        names_.push_back(graph.displayName(index));
}

const std::string& LegendNamesEditing::select(int line) {
    // An out-of-range line keeps the previous selection, and at() throws when none is valid.
    if (line >= 0 && line < lineCount()) selected_ = line;
    return names_.at(static_cast<std::size_t>(selected_));
}

bool LegendNamesEditing::store(const std::string& text) {
    if (selected_ < 0 || selected_ >= lineCount()) return false;
    // An empty name is refused and the old one kept.
    if (text.empty()) return false;
    names_[static_cast<std::size_t>(selected_)] = text;
    return true;
}

void LegendNamesEditing::applyTo(TGraphPlot& graph) const {
    for (int index = 0; index < std::min(lineCount(), graph.CurveCount()); ++index)
        graph.Curves[index].Name = names_[static_cast<std::size_t>(index)];
}

} // namespace vorlan::toolkit
