/*
 * Keeps the text of every save, even one scripted to fail, and answers from `saveOk`.
 */
#include "sdk/cloudsave/FakeCloudStore.h"

namespace sdk::cloudsave {

CloudWrite FakeCloudStore::Save(const std::string& data) {
    saved.push_back(data);
    return {saveOk, saveOk ? "saved" : "scripted failure"};
}

}  // namespace sdk::cloudsave
