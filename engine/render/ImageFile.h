#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Writing pictures to disk.
class ImageFile
{
public:
    // Writes RGB pixels (3 bytes each, rows top to bottom) as a PNG; false when it fails.
    static bool SavePngRgb(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb);
    // Reads a PNG as RGB; false when it cannot be read.
    static bool LoadPngRgb(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgb);
};

} // namespace engine
