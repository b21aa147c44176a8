#pragma once
// The social network's profile answer: {"id", "name", "picture": {"data": {"url"}}}.
#include <string>

namespace Vantor::Facebook {

struct FBUserPictureData {
    std::string Url;
};

struct FBUserPicture {
    FBUserPictureData Data;
};

struct FBUserInfo {
    std::string Id;
    std::string Name;
    FBUserPicture Picture;
};

}  // namespace Vantor::Facebook
