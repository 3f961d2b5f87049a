// The front-end's reader of the input data file, in both layouts, over any text. Reading
// reports its faults as a returned EInOutError and never throws; whatever it read can be
// written again as a document.
#include "DataUnit.h"
#include "DocumentFile.h"
#include "SoilTables.h"
#include "WordRead.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace vorlan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static toolkit::SoilTables tables;
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const auto layout : {model::DocumentLayout::Current, model::DocumentLayout::Older}) {
        model::TProgramData document(tables);
        model::TWordReader reader = model::TWordReader::FromText(text);
        (void)model::ReadDocument(document, reader, layout);
        document.PrepareForSaving();
        (void)model::DocumentText(document);
    }
    return 0;
}
