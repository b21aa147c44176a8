/*
 * Takes the `link` argument once, has GameLinkFormat check it, and raises the event only for a
 * link that passes.
 */
#include "sdk/links/CommandLineLinks.h"

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "sdk/links/GameLinkFormat.h"

namespace sdk::links {

void CommandLineLinks::DeliverPending() {
    if (_delivered || !engine::Application::HasArgument("link")) return;
    // Set before parsing, so a refused link is not logged again and a listener that calls back in
    // gets no second delivery.
    _delivered = true;
    std::string reason;
    const auto link = GameLinkFormat::Parse(engine::Application::Argument("link"), &reason);
    if (!link) {
        // The refused text is not repeated: it is outside input.
        engine::Debug::LogWarningFormat("Links (command line) -> link refused: {}", reason);
        return;
    }
    engine::Debug::Log("Links (command line) -> link delivered");
    onLinkReceived.Invoke(*link);
}

}  // namespace sdk::links
