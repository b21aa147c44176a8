/*
 * Links go straight to the listeners, or queue in order until DeliverPending is called.
 */
#include "sdk/links/FakeLinksSdk.h"

namespace sdk::links {

void FakeLinksSdk::Deliver(const DynamicLink& link) {
    if (onLinkReceived.Empty()) pending.push_back(link);
    else onLinkReceived.Invoke(link);
}

void FakeLinksSdk::DeliverPending() {
    ++deliverPendingCalls;
    // Moved out first, so a callback that adds to `pending` does not change the list being walked.
    const std::vector<DynamicLink> links = std::move(pending);
    pending.clear();
    for (const auto& link : links) onLinkReceived.Invoke(link);
}

}  // namespace sdk::links
