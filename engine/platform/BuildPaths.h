#pragma once
// Folders fixed when the build is configured. They live in one file that the build generates, so
// that no other object depends on where the source tree sits (compiler caches can share them).
namespace engine::build {
const char* AssetsDir();  // the packed assets of the source tree
}  // namespace engine::build

#define PELLOW_ASSETS_DIR ::engine::build::AssetsDir()
