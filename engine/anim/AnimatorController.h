#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

// A controller asset: states with a length, property curves and events; parameters; transitions.
// Loaded from JSON (assets/Resources/Animators/<name>.json, format in docs/formats.md).
class AnimatorController
{
public:
    struct Parameter
    {
        std::string name;
        AnimatorParameterType type = AnimatorParameterType::Float;
        float defaultValue = 0;  // bools and triggers: 0 or 1
    };
    enum class Property { Position, Scale, Rotation, Alpha, Color };
    struct Key
    {
        float time = 0;                  // seconds
        float value[4] = {0, 0, 0, 0};   // x y z, angle, alpha, or r g b a
    };
    struct Curve
    {
        std::string path;  // child path from the animator's object ("" itself)
        Property property = Property::Position;
        std::vector<Key> keys;
        // The value at a time in seconds (linear between keys, held past the ends).
        void Sample(float time, float out[4]) const;
    };
    struct AnimationEvent
    {
        float normalizedTime = 0;
        std::string name;
    };
    struct State
    {
        std::string name;
        float length = 1.0f;  // seconds
        float speed = 1.0f;
        bool loop = false;
        std::vector<Curve> curves;
        std::vector<AnimationEvent> events;
    };
    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
    struct Condition
    {
        std::string parameter;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0;
    };
    struct Transition
    {
        std::string from;  // "" or "Any": from every state
        std::string to;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1.0f;  // normalized
        float duration = 0;     // seconds of cross-fade from the left state (the new one is current at once)
    };

    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& json, std::string name);
    // "Animators/<name>" through Resources; null (and an error logged) when missing or malformed.
    static std::shared_ptr<AnimatorController> Load(const std::string& resourcePath);

    std::string name;
    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<Transition> transitions;
    std::string defaultState;

    const State* FindState(const std::string& stateName) const;
    int StateIndex(const std::string& stateName) const;
};

} // namespace engine
