/*
 * Builds controllers from JSON, samples their curves and finds their states by name. Load turns a
 * missing resource or an exception from FromJson into a logged error and null; direct callers of
 * FromJson get the exception. States are read before transitions, since each transition's target
 * is checked against them. They keep their order in the JSON, and StateIndex returns positions in
 * that order, which the animator uses to refer to them.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Debug.h"
#include "engine/platform/Resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

namespace {

using P = AnimatorController::Property;
using M = AnimatorController::ConditionMode;
// Names in these tables are matched exactly, case included, so "float" is an unknown type.
constexpr std::pair<const char*, AnimatorParameterType> kParameterTypes[] = {
    {"Float", AnimatorParameterType::Float}, {"Int", AnimatorParameterType::Int},
    {"Bool", AnimatorParameterType::Bool}, {"Trigger", AnimatorParameterType::Trigger}};
constexpr std::pair<const char*, P> kProperties[] = {
    {"position", P::Position}, {"scale", P::Scale}, {"rotation", P::Rotation}, {"alpha", P::Alpha}, {"color", P::Color}};
constexpr std::pair<const char*, M> kModes[] = {{"If", M::If},         {"IfNot", M::IfNot},   {"Greater", M::Greater},
                                               {"Less", M::Less},     {"Equals", M::Equals}, {"NotEqual", M::NotEqual}};

// The enum named by `key` (the fallback when absent); an unknown name is an error.
template <class E, std::size_t N>
E RequireEnum(const nlohmann::json& j, const char* key, const std::pair<const char*, E> (&table)[N], E fallback)
{
    if (!j.contains(key))
        return fallback;
    const std::string text = j.at(key).get<std::string>();
    for (const auto& [name, value] : table)
        if (text == name)
            return value;
    throw std::runtime_error(std::string("unknown ") + key + " '" + text + "'");
}

// A single number fills all four components, so 2 serves as an alpha or as an even scale. In an
// array, entries past the fourth are ignored.
AnimatorController::Key ParseKey(const nlohmann::json& j)
{
    AnimatorController::Key key;
    key.time = j.at("t").get<float>();
    const nlohmann::json& v = j.at("v");
    if (v.is_number()) {
        std::fill(std::begin(key.value), std::end(key.value), v.get<float>());
    } else {
        for (std::size_t i = 0; i < v.size() && i < 4; ++i)
            key.value[i] = v[i].get<float>();
        // Three components get a fourth of 1, so a colour given as r g b is opaque. Shorter arrays
        // keep zeros in the rest.
        if (v.size() < 4)
            key.value[3] = v.size() == 3 ? 1.0f : key.value[3];
    }
    return key;
}

} // namespace

// Relies on keys being sorted by time, as FromJson leaves them. A curve without keys yields zeros,
// for scale as well.
void AnimatorController::Curve::Sample(float time, float out[4]) const
{
    if (keys.empty()) {
        std::fill(out, out + 4, 0.0f);
        return;
    }
    if (time <= keys.front().time) {
        std::copy(std::begin(keys.front().value), std::end(keys.front().value), out);
        return;
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        // Stops at the first key at or after the time. With keys 10 at 0 s and 20 at 2 s, time 0.5
        // gives t = 0.25 and the value 12.5.
        if (time > b.time)
            continue;
        const float span = b.time - a.time;
        const float t = span > 0 ? (time - a.time) / span : 1.0f;
        for (int c = 0; c < 4; ++c)
            out[c] = a.value[c] + (b.value[c] - a.value[c]) * t;
        return;
    }
    std::copy(std::begin(keys.back().value), std::end(keys.back().value), out);
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& json, std::string name)
{
    auto c = std::make_shared<AnimatorController>();
    c->name = std::move(name);
    for (const auto& p : json.value("parameters", nlohmann::json::array())) {
        Parameter parameter;
        parameter.name = p.at("name").get<std::string>();
        parameter.type = RequireEnum(p, "type", kParameterTypes, AnimatorParameterType::Float);
        // Parameters are floats at run time, so a JSON true becomes 1 and false becomes 0.
        if (p.contains("default"))
            parameter.defaultValue = p.at("default").is_boolean() ? (p.at("default").get<bool>() ? 1.0f : 0.0f)
                                                                  : p.at("default").get<float>();
        c->parameters.push_back(parameter);
    }
    for (const auto& s : json.at("states")) {
        State state;
        state.name = s.at("name").get<std::string>();
        // The lower limit keeps the animator from dividing by zero when it turns seconds into
        // normalized time.
        state.length = std::max(s.value("length", 1.0f), 0.0001f);
        state.speed = s.value("speed", 1.0f);
        state.loop = s.value("loop", false);
        for (const auto& cj : s.value("curves", nlohmann::json::array())) {
            Curve curve;
            curve.path = cj.value("path", std::string());
            curve.property = RequireEnum(cj, "property", kProperties, Property::Position);
            for (const auto& k : cj.at("keys"))
                curve.keys.push_back(ParseKey(k));
            // Curve::Sample needs this order. Being stable, the sort keeps keys with equal times
            // as listed, which makes a jump: at that time the first one's value holds, and just
            // after it the curve goes on from the last one's.
            std::stable_sort(curve.keys.begin(), curve.keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
            state.curves.push_back(std::move(curve));
        }
        // Events are not sorted, so those crossed within one cycle of a step fire in the order
        // listed.
        for (const auto& e : s.value("events", nlohmann::json::array()))
            state.events.push_back({e.at("time").get<float>(), e.at("name").get<std::string>()});
        c->states.push_back(std::move(state));
    }
    for (const auto& t : json.value("transitions", nlohmann::json::array())) {
        Transition transition;
        // A missing "from" becomes empty, which the animator takes as any state.
        transition.from = t.value("from", std::string());
        transition.to = t.at("to").get<std::string>();
        transition.hasExitTime = t.value("hasExitTime", false);
        transition.exitTime = t.value("exitTime", 1.0f);
        transition.duration = t.value("duration", 0.0f);
        for (const auto& cj : t.value("conditions", nlohmann::json::array()))
            transition.conditions.push_back({cj.at("parameter").get<std::string>(),
                                             RequireEnum(cj, "mode", kModes, ConditionMode::If), cj.value("threshold", 0.0f)});
        // Only the target is checked. A "from" that names no state is accepted, but the animator
        // won't match it, unless it is empty or "Any".
        if (c->StateIndex(transition.to) < 0)
            throw std::runtime_error("transition to unknown state '" + transition.to + "'");
        c->transitions.push_back(std::move(transition));
    }
    // The name isn't checked here; the animator starts in the first state if it is unknown.
    c->defaultState = json.value("defaultState", c->states.empty() ? std::string() : c->states.front().name);
    return c;
}

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::string& resourcePath)
{
    const std::optional<nlohmann::json> json = Resources::LoadJson(resourcePath);
    if (!json) {
        Debug::LogErrorFormat("AnimatorController: '{}' not found", resourcePath);
        return nullptr;
    }
    // Catches both the JSON library's errors, such as a missing key or wrong type, and the runtime
    // errors thrown by the parser here.
    try {
        return FromJson(*json, resourcePath);
    } catch (const std::exception& e) {
        Debug::LogErrorFormat("AnimatorController: '{}' is malformed: {}", resourcePath, e.what());
        return nullptr;
    }
}

// The pointer refers into the states vector, so adding or removing states can invalidate it.
const AnimatorController::State* AnimatorController::FindState(const std::string& stateName) const
{
    const int i = StateIndex(stateName);
    return i < 0 ? nullptr : &states[static_cast<std::size_t>(i)];
}

// If two states share a name, the first is found; -1 means none.
int AnimatorController::StateIndex(const std::string& stateName) const
{
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName)
            return static_cast<int>(i);
    return -1;
}

} // namespace engine
