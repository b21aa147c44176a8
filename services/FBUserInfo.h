#pragma once
// The social network's profile answer ("id", "name", "first_name", "last_name", "email",
// "picture": {"data": {"url", "height", "width", "is_silhouette"}}).
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Vantor::Facebook {

struct FBUserPictureData {
    std::string Url;
    int Height = 0;
    int Width = 0;
    bool is_silhouette = false;
};

struct FBUserPicture {
    FBUserPictureData Data;
};

struct FBUserInfo {
    std::string Id;
    std::string Name;
    std::string FirstName;
    std::string LastName;
    std::string Email;
    FBUserPicture Picture;
    bool HasPicture = false;  // the answer carried a "picture"

    // Throws on text that is not a JSON object of this shape.
    static FBUserInfo Parse(const std::string& text);
};

}  // namespace Vantor::Facebook
