#pragma once

#include <memory>

#include "sdk/social/ISocialLogin.h"

namespace sdk::social {

// The platform's social network: the local stand-in unless a test or a platform sets another.
// The default is made afresh for each engine run.
class SocialService {
public:
    static std::shared_ptr<ISocialLogin> Get();
    static void Set(std::shared_ptr<ISocialLogin> login);
};

}  // namespace sdk::social
