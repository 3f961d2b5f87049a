// The problems the benchmarks run: a small one (2 layers, 40 ft, one diameter) and a large
// one (20 layers of mixed types down to 150 ft, diameters 2 to 12 ft).
#pragma once

#include <sstream>
#include <string>

inline const std::string kSmallProblem =
    "Small problem\n1\n2 1 0.7 1 1 2\n3 3 0 0 0 0 3600000\n"
    "2 10 40 2.5 3\n"
    "2 15\n6 120 0 1000 8 0 0 1 1\n6 122 0 1400 10 0 0 1 1\n0.55 0.5\n"
    "1 45\n0 118 32 0 16 0 0 1 1\n0 125 34 0 22 0 0 1 1\n1\n0.5 0.45\n";

// 20 layers of 7.5 ft: sand, clay, gravelly sand, shale, gravel and geomaterial in turn,
// ending in weak rock and strong rock; a 120 ft shaft of 2 to 12 ft.
inline std::string largeProblem() {
    std::ostringstream s;
    s << "Large problem\n1\n2 1 0.7 5 1 2\n2 12 0 0 2 1 3600000\n20 15 120 2.5 3\n";
    for (int i = 0; i < 20; ++i) {
        const float bottom = 7.5f * static_cast<float>(i + 1);
        if (i == 18) {
            s << "6 " << bottom << "\n300 2 4 30 3 0 500000 70 0 1 1\n"
              << "300 3 4 30 3 0 500000 70 0 1 1\n";
            continue;
        }
        if (i == 19) {
            s << "7 " << bottom << "\n5000 4000 2 0.02 3 5000 3000000 90 80000 1 1\n"
              << "5000 4000 2 0.02 3 5000 3000000 90 80000 1 1\n";
            continue;
        }
        switch (i % 6) {
        case 0:
            s << "1 " << bottom << "\n0 115 30 0 12 0 0 1 1\n0 118 32 0 16 0 0 1 1\n1\n0.6 0.55\n";
            break;
        case 1:
            s << "2 " << bottom << "\n6 120 0 1000 8 0 0 1 1\n6 122 0 1400 10 0 0 1 1\n0.55 0.5\n";
            break;
        case 2:
            s << "8 " << bottom << "\n125 40 0 0 0 1 1\n125 45 0 0 0 1 1\n";
            break;
        case 3:
            s << "3 " << bottom << "\n9 125 0 3000 30 0 0 1 1\n9 125 0 3000 30 0 0 1 1\n0.5 0.5\n";
            break;
        case 4:
            s << "9 " << bottom << "\n130 50 0.8 0 0 1 1\n130 55 0.9 0 0 1 1\n";
            break;
        default:
            s << "5 " << bottom << "\n130 60 0.3 40000 3 0 0 1 1\n130 70 0.3 45000 3 0 0 1 1\n";
            break;
        }
    }
    return s.str();
}
