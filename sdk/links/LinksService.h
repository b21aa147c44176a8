#pragma once
// The platform's link delivery: the command line unless a test or a platform sets another.
#include <memory>

#include "sdk/links/ILinksSdk.h"

namespace sdk::links {

class LinksService {
public:
    static std::shared_ptr<ILinksSdk> Get();
    // None returns to the default.
    static void Set(std::shared_ptr<ILinksSdk> sdk);
};

}  // namespace sdk::links
