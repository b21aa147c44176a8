/*
 * Turns asset paths into files under one shared root and reads them. Text, JSON and bytes are all
 * found through FindFile, which checks the path and then takes the first extension that matches.
 * LoadAsync only queues a request; ProcessLoads does the work in a later frame and then fires
 * Completed. Prefab paths are looked up in Prefabs and not on disk.
 */
#include "engine/platform/Resources.h"

#include "engine/core/Debug.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include "engine/platform/BuildPaths.h"

namespace engine {

namespace {
struct PendingLoad {
    std::shared_ptr<ResourceRequest> request;
    long long requestedFrame = 0;
};

struct ResourcesState {
    std::filesystem::path root;
    std::vector<PendingLoad> pending;
};

std::filesystem::path DefaultRoot() { return std::filesystem::path(PELLOW_ASSETS_DIR) / "Resources"; }

ResourcesState& R()
{
    static ResourcesState state{DefaultRoot(), {}};
    return state;
}

// Asset paths stay inside the root: no absolute paths, no "..".
bool SafePath(std::string_view path)
{
    // A backslash separates folders on Windows but is an ordinary character elsewhere; with it
    // refused, a path has the same parts on each platform.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos)
        return false;
    const std::filesystem::path p{std::string(path)};
    // Compares whole parts, so "a/../b" is refused while "a..b" passes as an ordinary name.
    return std::none_of(p.begin(), p.end(), [](const auto& part) { return part == ".."; });
}

// A packed file that is there but cannot be read is a broken installation: logged.
std::optional<std::string> ReadFile(const std::filesystem::path& file)
{
    // Binary mode keeps the bytes as they are on disk, which LoadBytes depends on.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    if (in)
        out << in.rdbuf();
    // An empty file sets the fail bit on `out`, not on `in`, so it reads as empty text and is not
    // logged.
    if (!in || in.bad()) {
        Debug::LogErrorFormat("Resources: '{}' cannot be read", file.string());
        return std::nullopt;
    }
    return out.str();
}
} // namespace

const std::filesystem::path& Resources::Root() { return R().root; }

void Resources::SetRoot(std::filesystem::path root) { R().root = root.empty() ? DefaultRoot() : std::move(root); }

std::filesystem::path Resources::AssetsRoot() { return R().root.parent_path(); }

std::optional<std::filesystem::path> Resources::FindFile(std::string_view path, const std::vector<std::string>& extensions)
{
    if (!SafePath(path))
        return std::nullopt;
    std::error_code ec;
    for (const auto& ext : extensions) {
        // The extension is added as text, so "a.b" with ".json" is looked up as "a.b.json";
        // replace_extension would lose the ".b".
        std::filesystem::path file = R().root / (std::string(path) + ext);
        if (std::filesystem::is_regular_file(file, ec))
            return file;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path)
{
    const auto file = FindFile(path, {".json", ".txt", ".bytes", ""});
    return file ? ReadFile(*file) : std::nullopt;
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path)
{
    const auto text = LoadText(path);
    if (!text)
        return std::nullopt;
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded()) {
        Debug::LogErrorFormat("Resources: '{}' is not valid JSON", path);
        return std::nullopt;
    }
    return j;
}

std::optional<std::vector<unsigned char>> Resources::LoadBytes(std::string_view path)
{
    // The exact name comes first here and last in LoadText: with both "Data/a" and "Data/a.json"
    // on disk, this reads the former and LoadText the latter.
    const auto file = FindFile(path, {"", ".bytes"});
    if (!file)
        return std::nullopt;
    const auto text = ReadFile(*file);
    if (!text)
        return std::nullopt;
    return std::vector<unsigned char>(text->begin(), text->end());
}

bool Resources::Exists(std::string_view path) { return FindFile(path).has_value(); }

std::vector<std::string> Resources::List(std::string_view folder)
{
    std::vector<std::string> out;
    // An empty folder name stands for the root itself, which SafePath would refuse.
    if (!folder.empty() && !SafePath(folder))
        return out;
    std::error_code ec;
    const auto dir = R().root / std::string(folder);
    // With an error code, a missing folder gives an empty list instead of an exception.
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec))
            continue;
        // Only the last extension goes ("a.b.json" gives "a.b"), and two files that differ only in
        // it give the same path twice.
        const std::string stem = it->path().stem().string();
        out.push_back(folder.empty() ? stem : std::string(folder) + "/" + stem);
    }
    std::sort(out.begin(), out.end());
    return out;
}

GameObject* Resources::Instantiate(std::string_view path, Transform* parent)
{
    if (!Prefabs::Has(path))
        return nullptr;
    return Prefabs::Instantiate(path, parent);
}

bool Resources::HasPrefab(std::string_view path) { return Prefabs::Has(path); }

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path)
{
    auto request = std::make_shared<ResourceRequest>();
    request->path_ = std::string(path);
    // The frame number keeps the load from finishing in the frame that asked for it, which leaves
    // the caller time to subscribe to Completed.
    R().pending.push_back({request, Time::FrameCount()});
    return request;
}

int Resources::PendingLoads() { return static_cast<int>(R().pending.size()); }

void Resources::ProcessLoads()
{
    // Finished requests leave the queue before any handler runs, since a handler may call
    // LoadAsync and grow that vector. The shared pointers also keep a request alive when its
    // caller has let it go.
    std::vector<std::shared_ptr<ResourceRequest>> ready;
    auto& pending = R().pending;
    for (auto it = pending.begin(); it != pending.end();) {
        if (it->requestedFrame < Time::FrameCount()) {
            ready.push_back(it->request);
            it = pending.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& r : ready) {
        r->prefab_ = Prefabs::Has(r->path_);
        if (!r->prefab_)
            r->text_ = LoadText(r->path_);
        if (!r->prefab_ && !r->text_)
            r->media_ = FindFile(r->path_, {".png", ".jpg", ".wav", ".ogg"}).has_value();
        // Set before the event, so that handlers see the request as done with its results in
        // place.
        r->done_ = true;
        r->Completed.Invoke(r.get());
    }
}

void Resources::Reset()
{
    // Requests dropped here stay undone, and their Completed is not fired.
    R().pending.clear();
    R().root = DefaultRoot();
}

} // namespace engine
