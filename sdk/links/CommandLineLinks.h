#pragma once
// The desktop's links: one link given on the command line (`pellow --link URL`), delivered once,
// only when it has the game's form; anything else is refused and logged.
#include "sdk/links/ILinksSdk.h"

namespace sdk::links {

class CommandLineLinks : public ILinksSdk {
public:
    void DeliverPending() override;

private:
    bool _delivered = false;
};

}  // namespace sdk::links
