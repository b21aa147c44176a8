#pragma once
// What the advertising SDK tells about the banner.
namespace sdk::ads {

class IBannerAdListener {
public:
    virtual ~IBannerAdListener() = default;
    // `height`: the banner's height in screen pixels.
    virtual void onBannerLoaded(int height, bool isPrecache) = 0;
    virtual void onBannerFailedToLoad() = 0;
    virtual void onBannerShown() = 0;
    virtual void onBannerClicked() = 0;
    virtual void onBannerExpired() = 0;
};

}  // namespace sdk::ads
