// A small program over the Vorlan engine's interface: analyses an input data file (the
// pier 4 example by default) and prints, for every diameter, the design shaft's length and
// capacities, the head movement at the largest load of its averaged load-settlement curve,
// and the engine's messages. It writes no file.
//
//     build/bin/engine_api_example [problem.vrd]
#include "vorlan/Engine.h"

#include <cstdio>

int main(int argc, char** argv) {
    const char* path = argc > 1 ? argv[1] : VORLAN_EXAMPLE_PROBLEM;
    const vorlan::AnalysisResult result = vorlan::analyseFile(path);
    std::printf("%s: %d (%s)\n", result.title.c_str(), result.code, result.codeText.c_str());
    for (const vorlan::DiameterResult& d : result.diameters) {
        const vorlan::CapacityRow* design = d.design();
        if (design == nullptr) continue;
        std::printf("D %.2f %s: length %.1f %s, QS %.2f, QB %.2f, QU %.2f %s, %s %.2f %s\n",
                    d.stemDiameter, result.lengthUnit(), design->length, result.lengthUnit(),
                    design->QS, design->QB, design->QU, result.forceUnit(),
                    result.lrfd ? "factored" : "allowable",
                    result.lrfd ? design->factoredTotal : design->QDN, result.forceUnit());
        if (!d.curves.empty()) {
            const vorlan::SettlementPoint& last = d.curves.front().points.back();
            std::printf("    at %.2f %s the head moves %.4f %s\n", last.topLoad,
                        result.forceUnit(), last.topMovement, result.movementUnit());
        }
    }
    for (const vorlan::Message& message : result.messages)
        std::printf("%s: %s\n", message.kind == vorlan::MessageKind::Error ? "error" : "warning",
                    message.text.c_str());
    return result.code;
}
