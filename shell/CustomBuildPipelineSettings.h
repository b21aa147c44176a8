#pragma once
// Values the build pipeline writes into the application: the build version, the version code and
// two switches (packed asset "CustomBuildPipelineSettings").
#include <string>

#include <nlohmann/json.hpp>

#include "shell/ICustomBuildConfigs.h"

namespace Vantor {

class CustomBuildPipelineSettings : public ICustomBuildConfigs<CustomBuildPipelineSettings> {
public:
    static constexpr std::string_view AssetName = "CustomBuildPipelineSettings";
    static constexpr std::string_view EditorFolder = "CustomBuildPipeLine/Resources";

    const std::string& BuildVersion() const { return _buildVersion; }
    int VersionCode() const { return _versionCode; }
    bool DebugBuild() const { return _debugBuild; }
    bool DevUI() const { return _devUI; }

    // Fields absent or of another type keep their defaults.
    void Read(const nlohmann::json& json);

private:
    std::string _buildVersion;
    int _versionCode = 0;
    bool _debugBuild = false;
    bool _devUI = false;
};

}  // namespace Vantor
