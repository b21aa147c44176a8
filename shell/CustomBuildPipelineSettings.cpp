/*
 * Fills the settings from a JSON object, checking each value's type first, so a mismatch leaves
 * the field alone instead of throwing.
 */
#include "shell/CustomBuildPipelineSettings.h"

namespace Vantor {

namespace {
template <typename V>
void ReadField(const nlohmann::json& json, const char* name, V& out) {
    const auto it = json.find(name);
    if (it == json.end()) return;
    if constexpr (std::is_same_v<V, std::string>) {
        if (it->is_string()) out = it->get<std::string>();
    } else if constexpr (std::is_same_v<V, bool>) {
        if (it->is_boolean()) out = it->get<bool>();
    } else {
        // A value written as 12.0 parses as floating point, so it is not taken for versionCode.
        if (it->is_number_integer()) out = it->get<V>();
    }
}
}  // namespace

void CustomBuildPipelineSettings::Read(const nlohmann::json& json) {
    ReadField(json, "buildVersion", _buildVersion);
    ReadField(json, "versionCode", _versionCode);
    ReadField(json, "debugBuild", _debugBuild);
    ReadField(json, "devUI", _devUI);
}

}  // namespace Vantor
