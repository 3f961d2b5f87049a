// The "Col" stream reader of the grid table over any bytes, with the program's soil tables
// registered so that templates resolve as they do in the program. Reading the stream, then
// building rows with their sub-tables, switching units and writing the columns back may
// raise only ETableError (of which EStreamError, EListError and EInvalidCast are kinds).
// The first byte gives the rows the table has before the stream is read and whether it is
// a sub-table of the layer table.
#include "GridTable.h"
#include "SoilTables.h"
#include "TableErrors.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

using namespace vorlan::toolkit;

// The identifier of the table read, which col_stream_seeds also uses.
constexpr int kFuzzTableIdentifier = 1000;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static SoilTables tables;
    if (size == 0) return 0;
    const std::uint8_t options = data[0];
    const std::vector<std::uint8_t> bytes(data + 1, data + size);
    auto table = std::make_unique<TGridTable>((options & 4) ? &tables.D() : nullptr);
    table->SetIdentifier(kFuzzTableIdentifier); // so that a stream can name its own table
    try {
        table->SetRowCount(options & 3);
        table->SetColData(bytes);
        table->SetRowCount(3);
        table->SetUnits(2);
        (void)table->ColData();
        (void)table->Changed();
    } catch (const ETableError&) {
    }
    return 0;
}
