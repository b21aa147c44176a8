/*
 * Fetches images over the network and hands one shared texture to the callers that ask for the
 * same address. An address sits in _loadCallbacks while its download runs and moves to
 * _loadedTextures once decoded; LoadTexture and UnloadTexture look in these maps to choose between
 * joining, starting, cancelling and releasing. LoadTextureCoroutine polls the request frame by
 * frame, Decode turns the body into a texture, and Complete moves the record and runs the waiting
 * callbacks. The link count travels along, so calls to load and unload have to be paired.
 */
#include "foundation/TexturesLoader.h"

#include <SDL2/SDL_image.h>

#include "engine/core/Time.h"
#include "foundation/GameLog.h"
#include "sdk/web/WebService.h"

namespace Vantor {

namespace {
// The prefix must stand at position 0 in lower case, and at least one character must follow its 8.
bool IsHttps(const std::string& uri) { return uri.rfind("https://", 0) == 0 && uri.size() > 8; }
}  // namespace

std::shared_ptr<engine::Texture> TexturesLoader::Decode(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) return nullptr;
    // The stream reads straight from the vector without copying it, so bytes must stay alive and
    // unchanged until the image is loaded.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    // The 1 makes the library close the stream, on failure too, so rw must not be closed again
    // here.
    SDL_Surface* surface = IMG_Load_RW(rw, 1);
    if (!surface) return nullptr;
    std::shared_ptr<engine::Texture> texture = engine::Texture::FromSurface(surface);
    SDL_FreeSurface(surface);
    return texture;
}

void TexturesLoader::LoadTexture(const std::string& uri, LoadCallback callback) {
    // For a texture already in memory the callback runs inside this call, before LoadTexture
    // returns.
    if (auto loaded = _loadedTextures.find(uri); loaded != _loadedTextures.end()) {
        ++loaded->second.Links;
        if (callback) callback(uri, loaded->second.Texture);
        return;
    }
    if (auto loading = _loadCallbacks.find(uri); loading != _loadCallbacks.end()) {
        ++loading->second.Links;
        if (callback) loading->second.Callback.push_back(std::move(callback));
        return;
    }
    LoadingTexture& record = _loadCallbacks[uri];
    record.Uri = uri;
    record.Links = 1;
    if (callback) record.Callback.push_back(std::move(callback));
    engine::Coroutine routine = StartCoroutine(LoadTextureCoroutine(uri));
    // The routine may already have finished (a download that fails at once).
    if (auto still = _loadCallbacks.find(uri); still != _loadCallbacks.end()) still->second.Coroutine = routine;
}

void TexturesLoader::UnloadTexture(const std::string& uri, bool destroyTexture) {
    if (auto loading = _loadCallbacks.find(uri); loading != _loadCallbacks.end()) {
        // With two links the first unload leaves 1 and the download goes on; the second reaches 0
        // and cancels it, dropping the callbacks uncalled.
        if (--loading->second.Links <= 0) {
            if (loading->second.Request) loading->second.Request->Abort();
            StopCoroutine(loading->second.Coroutine);
            _loadCallbacks.erase(loading);
        }
        return;
    }
    if (auto loaded = _loadedTextures.find(uri); loaded != _loadedTextures.end()) {
        // Without destroyTexture the entry stays cached at zero links, and a later LoadTexture
        // reuses it without a download.
        if (--loaded->second.Links <= 0 && destroyTexture) _loadedTextures.erase(loaded);
    }
}

void TexturesLoader::OnDestroy() {
    for (auto& [uri, loading] : _loadCallbacks)
        if (loading.Request) loading.Request->Abort();
    StopAllCoroutines();
    _loadCallbacks.clear();
    _loadedTextures.clear();
    MonoBehaviourCreatedSingleton<TexturesLoader>::OnDestroy();
}

// The address is taken by value because the routine can outlive the caller's string across its
// waits.
engine::Routine TexturesLoader::LoadTextureCoroutine(std::string uri) {
    std::string error;
    std::shared_ptr<engine::Texture> texture;
    if (!IsHttps(uri)) {
        error = "only https addresses are fetched";
    } else {
        if (!_downloader) _downloader = sdk::web::WebService::Get();
        auto request = _downloader->Get(uri, MaxImageBytes, TimeoutSeconds);
        // Stored in the record so that UnloadTexture and OnDestroy can abort a request that is
        // still running.
        if (auto loading = _loadCallbacks.find(uri); loading != _loadCallbacks.end()) loading->second.Request = request;
        const double started = engine::Time::RealtimeExact();
        while (!request->IsDone()) {
            if (engine::Time::RealtimeExact() - started > TimeoutSeconds) {
                request->Abort();
                break;
            }
            co_await engine::NextFrame();
        }
        const sdk::web::WebResponse& response = request->Response();
        if (!response.ok)
            error = response.error.empty() ? "download failed" : response.error;
        else if (response.body.size() > MaxImageBytes)
            error = "image larger than the allowed size";
        else if (!(texture = Decode(response.body)))
            error = "not an image";
    }
    if (!error.empty()) {
        GameLog::LogError("TexturesLoader -> LoadTextureCoroutine -> {0}", error);
        texture = nullptr;
    } else {
        texture->SetName(uri);
    }
    Complete(uri, std::move(texture));
}

void TexturesLoader::Complete(const std::string& uri, std::shared_ptr<engine::Texture> texture) {
    auto loading = _loadCallbacks.find(uri);
    if (loading == _loadCallbacks.end()) return;  // nobody waits: the image goes
    // The record leaves the map before any callback runs, so a callback may call LoadTexture or
    // UnloadTexture without disturbing the list walked below. Three requests made during the
    // download hand over Links 3.
    LoadingTexture record = std::move(loading->second);
    _loadCallbacks.erase(loading);
    if (texture && !_loadedTextures.contains(uri)) _loadedTextures[uri] = LoadedTexture{uri, texture, record.Links};
    // Callbacks also run after a failure, with a null texture.
    for (auto& callback : record.Callback) callback(uri, texture);
}

}  // namespace Vantor
