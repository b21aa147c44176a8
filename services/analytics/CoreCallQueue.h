#pragma once
// Calls a provider core holds until its SDK is ready, run oldest first.
#include <deque>
#include <functional>

namespace Vantor::Analytics {

class CoreCallQueue {
public:
    void Hold(std::function<void()> call) { _events.push_back(std::move(call)); }
    // Runs the calls held so far, oldest first. A call that is held again (its SDK still not
    // ready) waits for the next run instead of looping.
    void RunAll() {
        std::deque<std::function<void()>> calls;
        calls.swap(_events);
        for (auto& call : calls) call();
    }
    std::size_t Count() const { return _events.size(); }

private:
    std::deque<std::function<void()>> _events;
};

}  // namespace Vantor::Analytics
