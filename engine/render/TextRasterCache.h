#pragma once

#include "engine/render/FontLibrary.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Texture;

// Pictures of text runs by style, pixel size and text, kept while they are drawn; a run not
// drawn for a while is dropped.
class TextRasterCache
{
public:
    const Texture* Get(FontStyle style, int pixelSize, std::string_view text);
    // Ends a frame: forgets runs unused for `keepFrames` frames.
    void EndFrame(int keepFrames = 120);
    std::size_t Size() const { return entries_.size(); }

private:
    struct Entry
    {
        std::unique_ptr<Texture> texture;
        long long lastUsed = 0;
    };
    std::unordered_map<std::string, Entry> entries_;
    std::string key_;
    long long frame_ = 0;
};

} // namespace engine
