/*
 * Delegates to a slot keyed by the interface type, passing a factory for the local login.
 */
#include "sdk/social/SocialService.h"

#include "sdk/backend/RunScopedSlot.h"
#include "sdk/social/LocalSocialLogin.h"

namespace sdk::social {

std::shared_ptr<ISocialLogin> SocialService::Get() {
    return RunScopedSlot<ISocialLogin>::Get([] { return std::make_shared<LocalSocialLogin>(); });
}

// Ownership moves into the slot, which the getter above reads.
void SocialService::Set(std::shared_ptr<ISocialLogin> login) { RunScopedSlot<ISocialLogin>::Set(std::move(login)); }

}  // namespace sdk::social
