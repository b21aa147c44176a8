/*
 * Keeps reports in a public list in call order, and accepts them whatever the started flag says.
 */
#pragma once

#include <string>
#include <vector>

#include "sdk/analytics/IAnalyticsSdk.h"

namespace sdk::analytics {

// Scripted analytics SDK for tests: records every report in memory.
class FakeAnalyticsSdk : public IAnalyticsSdk {
public:
    struct Report {
        std::string kind;
        std::string name;
        std::vector<Param> params;
    };

    void Start() override { started = true; }
    bool IsStarted() const override { return started; }
    void Send(const std::string& kind, const std::string& name, const std::vector<Param>& params) override {
        reports.push_back({kind, name, params});
    }

    // True from the outset, so a test of the start-up path must first set it to false.
    bool started = true;
    std::vector<Report> reports;
};

}  // namespace sdk::analytics
