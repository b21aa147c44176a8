#pragma once
#include <map>
#include <string>
#include <string_view>
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"

namespace Vantor::Screens::LevelsMap {

// How the cloud picture is drawn: named float properties, of which "_Offset" slides the picture.
// One unit of offset moves the picture by its free texture height (the part of the texture
// beyond the shown rectangle), so a picture that repeats with that period scrolls seamlessly.
class CloudMaterial {
public:
    static int PropertyToID(std::string_view name);

    explicit CloudMaterial(engine::RawImage* image = nullptr) : _image(image) {}

    void SetFloat(int id, float value);
    float GetFloat(int id) const;

private:
    void Apply();

    engine::Ref<engine::RawImage> _image;
    std::map<int, float> _floats;
};

}  // namespace Vantor::Screens::LevelsMap
