#pragma once
// Folders of the test executable being built: its fixtures, the source tree and the build folder.
#include "engine/platform/BuildPaths.h"

namespace pellow_testing {
const char* TestDataDir();
const char* BinaryDir();
const char* SourceDir();
}  // namespace pellow_testing

#define PELLOW_TEST_DATA ::pellow_testing::TestDataDir()
#define PELLOW_BINARY_DIR ::pellow_testing::BinaryDir()
#define PELLOW_SOURCE_DIR ::pellow_testing::SourceDir()
