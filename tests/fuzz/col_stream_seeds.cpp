// Writes the "Col" data of the layer table and of every detail table of the program into
// the folder named on the command line, each behind the option byte col_stream_fuzz reads
// first (no rows before the stream, not a sub-table); and one sub-table whose template loop
// the reader must refuse.
#include "GridTable.h"
#include "SoilTables.h"
#include "TableColumn.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace vorlan::toolkit;

namespace {

bool write(const std::string& folder, const std::string& name, char options,
           const std::vector<std::uint8_t>& data) {
    std::ofstream file(folder + "/" + name + ".col", std::ios::binary);
    file.put(options);
    file.write(reinterpret_cast<const char*>(data.data()),
               static_cast<std::streamsize>(data.size()));
    if (!file) std::fprintf(stderr, "col_stream_seeds: cannot write %s\n", name.c_str());
    return static_cast<bool>(file);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: col_stream_seeds <folder>\n");
        return 2;
    }
    SoilTables tables;
    std::vector<std::pair<std::string, const TGridTable*>> all = {{"layers", &tables.D()}};
    for (int identifier : SoilTables::kTemplateIdentifiers)
        all.emplace_back("template" + std::to_string(identifier), &tables.Template(identifier));
    for (const auto& [name, table] : all)
        if (!write(argv[1], name, 0, table->ColData())) return 1;
    // Two loops the reader must refuse, behind option byte 5 (one row before, a sub-table of
    // the layer table): a flex column naming its own table (col_stream_fuzz gives the table
    // it reads identifier 1000) and one naming the layer table above it.
    TGridTable self;
    self.SetIdentifier(1000);
    for (const auto& [name, named] :
         {std::pair{"names-itself", 1000},
          std::pair{"names-its-owner", SoilTables::kLayerTableIdentifier}}) {
        TGridTable looping;
        looping.AddColumn(std::make_unique<TTableColumn>(std::vector<std::string>{"Data"},
                                                         TGridTableList{{true, named}}));
        if (!write(argv[1], name, 5, looping.ColData())) return 1;
    }
    return 0;
}
