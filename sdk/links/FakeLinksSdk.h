#pragma once
// Links for tests: the test delivers them; those sent before anyone listened wait for
// DeliverPending.
#include <vector>

#include "sdk/links/ILinksSdk.h"

namespace sdk::links {

class FakeLinksSdk : public ILinksSdk {
public:
    // Raises the link now when someone listens, else keeps it.
    void Deliver(const DynamicLink& link);
    void DeliverPending() override;

    std::vector<DynamicLink> pending;
    int deliverPendingCalls = 0;
};

}  // namespace sdk::links
