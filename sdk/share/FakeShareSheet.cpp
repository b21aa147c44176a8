/*
 * Records each share request, then returns the answer the test prepared.
 */
#include "sdk/share/FakeShareSheet.h"

namespace sdk::share {

ShareResult FakeShareSheet::Share(const ShareRequest& request) {
    requests.push_back(request);
    return result;
}

}  // namespace sdk::share
