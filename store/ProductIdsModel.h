#pragma once
// The store product ids of a remote catalogue row ("product_ids": {"android", "ios"}).
#include <optional>
#include <string>

namespace Vantor::Store {

struct ProductIdsModel {
    std::optional<std::string> Android;
    std::optional<std::string> iOS;
};

}  // namespace Vantor::Store
