#pragma once
// Which of the main window's commands are offered, and which choices are ticked, from the
// document and the state of its run alone, without a window: the main window computes them
// here each time a menu opens and applies them to its actions by their names.
#include <map>
#include <optional>
#include <string>

namespace vorlan::app {

struct CommandInputs {
    int unitSystem = 0;
    int designMethod = 0;
    int methodSet = 0;
    int computationMode = 0;
    bool documentFileExists = false; // the document's own file on disk
    bool runNotesExist = false;      // the processor-run notes beside it
    bool reportExists = false;       // the report beside it
    bool plotDataLoaded = false;     // the graphs hold a run's results
    bool plotFileExists = false;     // the plot data beside the document
    int settlementCurveCount = 0;    // the bounds of load against settlement (S)
    bool homePageKnown = false;      // Check for Updates has somewhere to go
};

struct CommandState {
    bool enabled = true;
    std::optional<bool> checked; // for the choices of a group; nothing for a plain command
};

// The state of every command whose state depends on the document or the run, by action name.
std::map<std::string, CommandState> CommandStates(const CommandInputs& inputs);

} // namespace vorlan::app
