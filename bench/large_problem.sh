# Sourced by the timing scripts of bench/: write_large_problem FILE writes the large
# benchmark problem of bench/bench_problems.h (20 layers, 150 ft, diameters 2 to 12 ft, with
# load-settlement) as an input data file. Needs a C++ compiler; run from the source root.
write_large_problem() {
  local folder
  folder=$(mktemp -d "${TMPDIR:-/tmp}/vorlan-problem-XXXXXX")
  printf '#include "bench_problems.h"\n#include <iostream>\nint main() { std::cout << largeProblem(); }\n' \
    > "$folder/write_problem.cpp"
  c++ -std=c++20 -I bench "$folder/write_problem.cpp" -o "$folder/write_problem"
  "$folder/write_problem" > "$1"
  rm -rf "$folder"
}
