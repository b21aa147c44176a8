#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Sprite.h"

namespace Vantor {

// Sprites loaded by name from a folder of packed images (one PNG per sprite).
class ResourcesAtlas {
public:
    static constexpr const char* ResourcesPath = "Assets/Resources";
    static constexpr const char* Extension = ".spriteatlas";

    ResourcesAtlas() = default;
    explicit ResourcesAtlas(std::string atlasPath) : _atlasPath(std::move(atlasPath)) {}

    // The atlas's name: the last part of its path.
    std::string Name() const;
    // The folder under Resources, cut before ".spriteatlas"; none without a path.
    const std::optional<std::string>& GetSpriteAtlas();
    // The named sprite, or none when the atlas has no such image.
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& name);

private:
    std::string _atlasPath;
    std::optional<std::string> _spriteAtlas;
    bool _loaded = false;
};

}  // namespace Vantor
