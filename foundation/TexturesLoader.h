#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/render/Texture.h"
#include "foundation/MonoBehaviourCreatedSingleton.h"
#include "sdk/web/IWebDownloader.h"

namespace Vantor {

// Remote images by address, shared between users by reference counts. Only https addresses are
// fetched, with a size cap and a timeout; a failed download is not remembered, so a later
// request tries again.
class TexturesLoader : public MonoBehaviourCreatedSingleton<TexturesLoader> {
public:
    using LoadCallback = std::function<void(const std::string& uri, std::shared_ptr<engine::Texture> texture)>;

    static constexpr std::size_t MaxImageBytes = 4 * 1024 * 1024;
    static constexpr double TimeoutSeconds = 30.0;

    struct LoadingTexture {
        std::string Uri;
        std::vector<LoadCallback> Callback;
        engine::Coroutine Coroutine;
        std::shared_ptr<sdk::web::IWebRequest> Request;
        int Links = 0;
    };
    struct LoadedTexture {
        std::string Uri;
        std::shared_ptr<engine::Texture> Texture;
        int Links = 0;
    };

    void LoadTexture(const std::string& uri, LoadCallback callback);
    void UnloadTexture(const std::string& uri, bool destroyTexture);

    const std::map<std::string, LoadedTexture>& LoadedTextures() const { return _loadedTextures; }
    bool IsLoading(const std::string& uri) const { return _loadCallbacks.contains(uri); }

    // The downloader used for new downloads (the platform's unless set).
    void SetDownloader(std::shared_ptr<sdk::web::IWebDownloader> downloader) { _downloader = std::move(downloader); }

    // An image file's bytes (PNG and the other formats the image library reads) as a texture.
    static std::shared_ptr<engine::Texture> Decode(const std::vector<std::uint8_t>& bytes);

protected:
    void OnDestroy() override;

private:
    engine::Routine LoadTextureCoroutine(std::string uri);
    void Complete(const std::string& uri, std::shared_ptr<engine::Texture> texture);

    std::map<std::string, LoadedTexture> _loadedTextures;
    std::map<std::string, LoadingTexture> _loadCallbacks;
    std::shared_ptr<sdk::web::IWebDownloader> _downloader;
};

}  // namespace Vantor
