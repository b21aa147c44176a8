#pragma once
// An ad start-up timing scene: each button makes a new ad-mediation adapter (with logs or without)
// and writes how long that took.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Vantor {

class TestSceneManager : public engine::Behaviour {
public:
    std::string _adsKey;
    engine::Ref<engine::Button> _initButton;
    engine::Ref<engine::Button> _initWithLogsButton;
    engine::Ref<engine::Text> _testText;

    void OnInitButtonClick() { MakeAdapter(false); }
    void OnInitWithLogsButtonClick() { MakeAdapter(true); }

protected:
    void Awake() override;

private:
    void MakeAdapter(bool debug);
};

}  // namespace Vantor
