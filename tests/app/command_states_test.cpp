// Which commands the main window offers and ticks, from the document and the run alone.
#include "CommandStates.h"
#include "DataUnit.h"

#include <gtest/gtest.h>

namespace vorlan::app {
namespace {

// Builds the whole state table for the inputs and reads one command from it; a name missing from
// the table fails the test and counts as disabled, so a renamed command cannot pass as disabled
// unnoticed.
bool enabled(const CommandInputs& inputs, const std::string& name) {
    const auto states = CommandStates(inputs);
    const auto found = states.find(name);
    EXPECT_NE(found, states.end()) << name;
    return found != states.end() && found->second.enabled;
}

TEST(CommandStates, TheChoicesOfTheDataMenuAreTickedFromTheDocument) {
    CommandInputs inputs;
    inputs.unitSystem = model::kSIUnitSystem;
    inputs.designMethod = model::kLoadResistanceFactorDesign;
    inputs.computationMode = model::kDesignLoadGiven;
    inputs.methodSet = model::kMethodSet2018;
    const auto states = CommandStates(inputs);
    // Each pair is a command name and whether it must be ticked for the SI, load-resistance,
    // design-load-given, 2018 inputs set above.
    const std::pair<const char*, bool> ticks[] = {{"UnitsSI", true},       {"UnitsEnglish", false},
                                                  {"DesignLRFD", true},    {"DesignASD", false},
                                                  {"MethodSet2018", true}, {"MethodSet1999", false},
                                                  {"shaftload", true},     {"shaftlength", false}};
    for (const auto& [name, ticked] : ticks) {
        // The tick is optional, so it is asserted present before it is dereferenced; a command
        // that is never ticked has no value here.
        ASSERT_TRUE(states.at(name).checked.has_value()) << name;
        EXPECT_EQ(*states.at(name).checked, ticked) << name;
    }
    // a document of the 1999 methods
    inputs.methodSet = model::kMethodSet1999;
    EXPECT_TRUE(*CommandStates(inputs).at("MethodSet1999").checked);
    EXPECT_FALSE(*CommandStates(inputs).at("MethodSet2018").checked);
    // factors of safety are an allowable-stress design's
    EXPECT_FALSE(enabled(inputs, "SoilParameters1"));
    inputs.designMethod = model::kAllowableStressDesign;
    EXPECT_TRUE(enabled(inputs, "SoilParameters1"));
    EXPECT_FALSE(CommandStates(inputs).at("SoilParameters1").checked.has_value());
}

TEST(CommandStates, TheEditCommandsNeedTheirFiles) {
    // Each row pairs a command with a pointer to the one input flag it depends on.
    const std::tuple<const char*, bool CommandInputs::*> commands[] = {
        {"CompInput", &CommandInputs::documentFileExists},
        {"CompKernel", &CommandInputs::runNotesExist},
        {"CompOutput", &CommandInputs::reportExists}};
    for (const auto& [name, file] : commands) {
        CommandInputs inputs;
        EXPECT_FALSE(enabled(inputs, name)) << name;
        // Only this command's flag is set on fresh inputs, so its enabling cannot come from
        // another file's flag.
        inputs.*file = true;
        EXPECT_TRUE(enabled(inputs, name)) << name;
    }
}

TEST(CommandStates, GraphsNeedLoadedPlotDataAndItsFileAndBoundsNeedSettlementCurves) {
    struct Case {
        bool loaded, file;
        int settlementCurves;
        bool graphs, bounds, buttons;
    };
    // Rows: not loaded disables everything; loaded without its file turns the graphs off but
    // leaves both buttons on; zero settlement curves keeps the graphs but turns the bounds off.
    const Case cases[] = {{false, true, 2, false, false, false},
                          {true, false, 2, false, false, true},
                          {true, true, 0, true, false, true},
                          {true, true, 2, true, true, true}};
    for (const Case& c : cases) {
        CommandInputs inputs;
        inputs.plotDataLoaded = c.loaded;
        inputs.plotFileExists = c.file;
        inputs.settlementCurveCount = c.settlementCurves;
        for (const char* name : {"mSkin", "fsmTotal", "dCombine", "mAxial"})
            EXPECT_EQ(enabled(inputs, name), c.graphs) << name;
        for (const char* name : {"mUpper", "mLower", "mCombinedSettle"})
            EXPECT_EQ(enabled(inputs, name), c.bounds) << name;
        for (const char* name : {"SpeedButton8", "SpeedButton10"})
            EXPECT_EQ(enabled(inputs, name), c.buttons) << name;
    }
}

// The update check is offered only when a home page is known; default inputs leave it disabled.
TEST(CommandStates, CheckForUpdatesNeedsAHomePage) {
    CommandInputs inputs;
    EXPECT_FALSE(enabled(inputs, "HelpUpdates"));
    inputs.homePageKnown = true;
    EXPECT_TRUE(enabled(inputs, "HelpUpdates"));
}

} // namespace
} // namespace vorlan::app
