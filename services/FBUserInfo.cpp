/*
 * Turns the profile answer's JSON text into a plain struct, leaving defaults where optional parts
 * are absent.
 */
#include "services/FBUserInfo.h"

#include <stdexcept>

namespace Vantor::Facebook {

namespace {
// A missing field and one that is not a string, such as null, both give an empty string, so a
// partial profile still parses.
std::string Text(const nlohmann::json& object, const char* name) {
    const auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

FBUserInfo FBUserInfo::Parse(const std::string& text) {
    const nlohmann::json json = nlohmann::json::parse(text);
    if (!json.is_object()) throw std::runtime_error("the profile is not a JSON object");
    FBUserInfo info;
    info.Id = Text(json, "id");
    info.Name = Text(json, "name");
    info.FirstName = Text(json, "first_name");
    info.LastName = Text(json, "last_name");
    info.Email = Text(json, "email");
    if (const auto picture = json.find("picture"); picture != json.end() && picture->is_object()) {
        info.HasPicture = true;
        // HasPicture is already true here even if "data" is absent; the URL then stays empty. A
        // height, width or silhouette flag of the wrong JSON type throws, while an absent one
        // takes its default.
        if (const auto data = picture->find("data"); data != picture->end() && data->is_object()) {
            info.Picture.Data.Url = Text(*data, "url");
            info.Picture.Data.Height = data->value("height", 0);
            info.Picture.Data.Width = data->value("width", 0);
            info.Picture.Data.is_silhouette = data->value("is_silhouette", false);
        }
    }
    return info;
}

}  // namespace Vantor::Facebook
