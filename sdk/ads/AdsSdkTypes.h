#pragma once
// The ad-type codes of the advertising SDK (they combine into masks) and its log levels.
namespace sdk::ads {

struct AdType {
    static constexpr int INTERSTITIAL = 3;
    static constexpr int BANNER = 4;
    static constexpr int BANNER_BOTTOM = 8;
    static constexpr int REWARDED_VIDEO = 128;
};

enum class AdsLogLevel { None = 0, Debug = 1 };

}  // namespace sdk::ads
