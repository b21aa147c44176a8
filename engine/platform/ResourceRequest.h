#pragma once
#include "engine/core/Event.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

// An asynchronous asset load; done in a later frame. A missing asset is done with nothing found.
class ResourceRequest {
public:
    const std::string& Path() const { return path_; }
    bool IsDone() const { return done_; }
    float Progress() const { return done_ ? 1.0f : 0.0f; }
    // Text, a prefab or a media file (picture, sound) is at the path.
    bool Found() const { return text_.has_value() || prefab_ || media_; }
    const std::optional<std::string>& Text() const { return text_; }
    // The text parsed as JSON (null when missing or not JSON).
    std::optional<nlohmann::json> Json() const;
    // A prefab is registered at this path (Resources::Instantiate makes it).
    bool IsPrefab() const { return prefab_; }

    Event<ResourceRequest*> Completed;

private:
    friend class Resources;
    std::string path_;
    std::optional<std::string> text_;
    bool prefab_ = false;
    bool media_ = false;
    bool done_ = false;
};

} // namespace engine
