// Writes the "Col" data of the layer table and of every detail table of the program into
// the folder named on the command line, each behind the option byte col_stream_fuzz reads
// first (no rows before the stream, not a sub-table).
#include "GridTable.h"
#include "SoilTables.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace vorlan::toolkit;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: col_stream_seeds <folder>\n");
        return 2;
    }
    SoilTables tables;
    std::vector<std::pair<std::string, const TGridTable*>> all = {{"layers", &tables.D()}};
    for (int identifier : SoilTables::kTemplateIdentifiers)
        all.emplace_back("template" + std::to_string(identifier), &tables.Template(identifier));
    for (const auto& [name, table] : all) {
        const std::vector<std::uint8_t> data = table->ColData();
        std::ofstream file(std::string(argv[1]) + "/" + name + ".col", std::ios::binary);
        file.put('\0');
        file.write(reinterpret_cast<const char*>(data.data()),
                   static_cast<std::streamsize>(data.size()));
        if (!file) {
            std::fprintf(stderr, "col_stream_seeds: cannot write %s\n", name.c_str());
            return 1;
        }
    }
    return 0;
}
