/*
 * Builds a fresh map from each action name to its state out of one snapshot of the document's
 * settings and run files. Group choices get a tick value; plain commands get only an enabled flag.
 * An entry first touched through states[name] starts enabled with no tick.
 */
#include "CommandStates.h"

#include "DataUnit.h"

namespace vorlan::app {

std::map<std::string, CommandState> CommandStates(const CommandInputs& in) {
    std::map<std::string, CommandState> states;
    // Sets enabled together with a tick, so the main window can tell a group choice from a plain
    // command by whether checked holds a value.
    const auto choice = [&](const char* name, bool ticked) { states[name] = {true, ticked}; };
    // English is ticked for any unit system other than SI, and 1999 for any method set other than
    // 2018, so one of each pair is always ticked. Design methods and computation modes are
    // compared by equality on both sides, so an unknown value ticks neither.
    choice("UnitsEnglish", in.unitSystem != model::kSIUnitSystem);
    choice("UnitsSI", in.unitSystem == model::kSIUnitSystem);
    choice("DesignASD", in.designMethod == model::kAllowableStressDesign);
    choice("DesignLRFD", in.designMethod == model::kLoadResistanceFactorDesign);
    choice("MethodSet1999", in.methodSet != model::kMethodSet2018);
    choice("MethodSet2018", in.methodSet == model::kMethodSet2018);
    choice("shaftlength", in.computationMode == model::kShaftLengthGiven);
    choice("shaftload", in.computationMode == model::kDesignLoadGiven);
    // factors of safety belong to allowable stress design only
    states["SoilParameters1"].enabled = in.designMethod == model::kAllowableStressDesign;

    states["CompInput"].enabled = in.documentFileExists;
    states["CompKernel"].enabled = in.runNotesExist;
    states["CompOutput"].enabled = in.reportExists;

    // Graph commands need both loaded results and the plot file still on disk; a plot file removed
    // after the run greys them even while the graphs hold curves.
    const bool graphs = in.plotDataLoaded && in.plotFileExists;
    for (const char* name : {"mSkin", "mTip", "mTotal", "fsmSkin", "fsmTip", "fsmTotal", "mCombine",
                             "dCombine", "mAxial", "mMeasured"})
        states[name].enabled = graphs;
    // a shaft without settlement bounds (its tips in rock) has no bound curves to show
    for (const char* name : {"mUpper", "mLower", "mCombinedSettle"})
        states[name].enabled = graphs && in.settlementCurveCount != 0;
    // These two buttons need only the loaded results, not the plot file.
    states["SpeedButton8"].enabled = in.plotDataLoaded;
    states["SpeedButton10"].enabled = in.plotDataLoaded;

    states["HelpUpdates"].enabled = in.homePageKnown;
    return states;
}

} // namespace vorlan::app
