#pragma once

#include "WordRead.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace vorlan::model {

class TProgramData;

// The input data file could not be written; the message names the file.
class EDocumentWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Which layout a file is read in: the current one (the front-end always writes it and the
// engine reads it) or the older one (L3 with four or five items, data rows without the
// LRFD resistance factors).
enum class DocumentLayout { Current, Older };

// The message of a soil type outside 1 to 9 and of a layer count the layer table cannot
// hold; both stop the reading, since the rest of the file would be misread.
inline constexpr const char* kSoilTypeExpectedMessage =
    "A soil type from 1 to 9 was expected but not found.";
inline constexpr const char* kLayerCountExpectedMessage =
    "A number of layers from 0 to 20 was expected but not found.";

// The document and its soil tables as the text of an input data file in the current
// layout: CR LF line ends, "." as the decimal separator whatever the user's setting.
// The caller prepares the document for saving first (TProgramData::PrepareForSaving).
std::string DocumentText(const TProgramData& document);

// Creates or replaces the file with DocumentText, whole or not at all: a failure (a full
// disk, a read-only file, a killed program) leaves the old file as it was, and the
// EDocumentWriteError names the file and the system's reason.
void WriteDocumentFile(const TProgramData& document, const std::string& fileName);

// Loads a document: back to a new document named `fileName`, then reads the file through
// the token reader in the layout asked for. On the first input/output error (the file
// cannot be opened, ends too early, or holds a token of the wrong kind) the reading stops
// and the error is returned; the document keeps what was read. In every case the tables
// end with at least their fewest rows and none of them is marked changed. The user's
// decimal separator is "." during the reading and restored on every way out.
std::optional<EInOutError> ReadDocumentFile(TProgramData& document, const std::string& fileName,
                                            DocumentLayout layout);

// The same over a reader already made (the file's text in memory).
std::optional<EInOutError> ReadDocument(TProgramData& document, TWordReader& reader,
                                        DocumentLayout layout);

} // namespace vorlan::model
