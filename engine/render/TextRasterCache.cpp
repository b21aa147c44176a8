/*
 * Hands out the stored picture of a text run, rasterizing it on first request, and drops it once
 * enough EndFrame calls pass without another request.
 */
#include "engine/render/TextRasterCache.h"

#include "engine/render/Texture.h"

namespace engine {

const Texture* TextRasterCache::Get(FontStyle style, int pixelSize, std::string_view text)
{
    key_.clear();
    key_ += static_cast<char>('0' + static_cast<int>(style));
    key_ += std::to_string(pixelSize);
    // The separator keeps size 1 with text "23" apart from size 12 with text "3".
    key_ += '|';
    key_ += text;
    auto it = entries_.find(key_);
    if (it == entries_.end())
        it = entries_.emplace(key_, Entry{FontLibrary::Instance().Rasterize(style, pixelSize, text), 0}).first;
    it->second.lastUsed = frame_;
    return it->second.texture.get();
}

void TextRasterCache::EndFrame(int keepFrames)
{
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // With keepFrames at 120, a run last requested in frame 10 goes when the counter reaches
        // 131.
        if (frame_ - it->second.lastUsed > keepFrames)
            it = entries_.erase(it);
        else
            ++it;
    }
}

} // namespace engine
