/*
 * Keeps float properties by id and turns "_Offset" into the image's texture rectangle.
 */
#include "shell/map/CloudMaterial.h"
#include <algorithm>
#include <cmath>
#include <vector>

namespace Vantor::Screens::LevelsMap {

int CloudMaterial::PropertyToID(std::string_view name) {
    // An id is a position in this shared list, so it depends on the order of first use.
    static std::vector<std::string> names;
    const auto it = std::find(names.begin(), names.end(), name);
    if (it != names.end()) return static_cast<int>(it - names.begin());
    names.emplace_back(name);
    return static_cast<int>(names.size()) - 1;
}

void CloudMaterial::SetFloat(int id, float value) {
    _floats[id] = value;
    if (id == PropertyToID("_Offset")) Apply();
}

float CloudMaterial::GetFloat(int id) const {
    const auto it = _floats.find(id);
    return it == _floats.end() ? 0.0f : it->second;
}

void CloudMaterial::Apply() {
    if (!_image) return;
    engine::Rect uv = _image->UvRect();
    const float offset = GetFloat(PropertyToID("_Offset"));
    const float free = std::max(0.0f, 1.0f - uv.height);
    // Keeps the fraction only: with height 0.75, offset 1.5 gives 0.25 * 0.5 = 0.125, and -0.25
    // counts as 0.75.
    uv.y = free * (offset - std::floor(offset));
    _image->SetUvRect(uv);
}

}  // namespace Vantor::Screens::LevelsMap
