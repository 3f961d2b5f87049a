#pragma once
// The choices of the graph window's "Legend" and "Active Curves" dialogs, kept apart from the
// dialogs so they are tested without windows. Both work on a copy and change the graph only
// when the user confirms.
#include "GraphPlot.h"

#include <string>
#include <vector>

namespace vorlan::toolkit {

// "Active Curves": one line per curve, " yes : " or " no  : ", three blanks and its name.
class ActiveCurvesChoice {
public:
    explicit ActiveCurvesChoice(const TGraphPlot& graph);

    int lineCount() const { return static_cast<int>(active_.size()); }
    bool isActive(int line) const { return active_.at(static_cast<std::size_t>(line)); }
    std::string lineText(int line) const;

    void toggle(int line);
    // "Activate/Desactivate Selected": the current line when exactly one line is selected,
    // otherwise every selected line.
    void toggleSelected(const std::vector<int>& selected, int current);
    void setAll(bool active);

    // "&OK": each curve's Active follows its line.
    void applyTo(TGraphPlot& graph) const;

private:
    std::vector<bool> active_;
    std::vector<std::string> names_;
};

// "Legend": the display names of all curves; one line is selected and edited at a time.
class LegendNamesEditing {
public:
    explicit LegendNamesEditing(const TGraphPlot& graph);

    static constexpr const char* kNameRequired = "The line must have a name!";

    int lineCount() const { return static_cast<int>(names_.size()); }
    const std::string& name(int line) const { return names_.at(static_cast<std::size_t>(line)); }
    int selected() const { return selected_; }
    // Selects a line; its name goes into the edit.
    const std::string& select(int line);
    // Stores the edit's text into the selected line. An empty text is refused: false, and the
    // edit gets the line's name back.
    bool store(const std::string& text);

    // "&OK": each curve's Name becomes its line.
    void applyTo(TGraphPlot& graph) const;

private:
    std::vector<std::string> names_;
    int selected_ = 0;
};

} // namespace vorlan::toolkit
