#pragma once
// The platform's delivery of links that open the game.
#include "engine/core/Event.h"
#include "sdk/links/DynamicLink.h"

namespace sdk::links {

class ILinksSdk {
public:
    virtual ~ILinksSdk() = default;

    // Raised with every link the platform delivers.
    engine::Event<const DynamicLink&> onLinkReceived;

    // Delivers the links that arrived before anyone listened.
    virtual void DeliverPending() = 0;
};

}  // namespace sdk::links
