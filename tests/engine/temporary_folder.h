// A scratch folder for tests that run the engine on files (tests/support/TemporaryFolder.h):
// made empty under the system's temporary folder and removed with everything in it at the end
// of the test.
#pragma once

#include "TemporaryFolder.h"

namespace vorlan::engine::testing {

using test_support::TemporaryFolder;

} // namespace vorlan::engine::testing
