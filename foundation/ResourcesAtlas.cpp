/*
 * Finds an atlas's images as PNG files in the folder that its path names, and loads one afresh on
 * each request.
 */
#include "foundation/ResourcesAtlas.h"

#include "engine/platform/Resources.h"

namespace Vantor {

std::string ResourcesAtlas::Name() const {
    // Without the extension `find` gives npos and the whole path stays: "ui/Icons.spriteatlas" and
    // "ui/Icons" both end as "Icons".
    std::string path = _atlasPath.substr(0, _atlasPath.find(Extension));
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

const std::optional<std::string>& ResourcesAtlas::GetSpriteAtlas() {
    if (!_loaded) {
        // Set even when the path is empty, so the folder is worked out once.
        _loaded = true;
        std::string folder = _atlasPath.substr(0, _atlasPath.find(Extension));
        if (!folder.empty()) _spriteAtlas = std::move(folder);
    }
    return _spriteAtlas;
}

std::shared_ptr<engine::Sprite> ResourcesAtlas::GetSprite(const std::string& name) {
    const auto& folder = GetSpriteAtlas();
    // A name with ".." or a slash is refused, as it could lead out of the atlas folder.
    if (!folder || name.empty() || name.find("..") != std::string::npos || name.find('/') != std::string::npos)
        return nullptr;
    const auto file = engine::Resources::FindFile(*folder + "/" + name, {".png"});
    if (!file) return nullptr;
    auto sprite = engine::Sprite::Load(file->string());
    if (sprite) sprite->SetName(name);
    return sprite;
}

}  // namespace Vantor
