#include "devtools/LoadingUI.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace Vantor {

void LoadingUI::Start() {
    maxTime = loadingTime;
    _operation = engine::SceneManager::LoadSceneAsync(sceneToLoad, engine::LoadSceneMode::Single);
    if (_operation) _operation->SetAllowSceneActivation(false);
}

void LoadingUI::Update() {
    loadingTime -= engine::Time::DeltaTime();
    // A held load waits at exactly 0.9: only then may it go on.
    if (_operation && loadingTime <= 0 && _operation->Progress() == 0.9f) _operation->SetAllowSceneActivation(true);
}

void LoadingUI::LateUpdate() {
    if (!imgLoadingFiller) return;
    imgLoadingFiller->SetFillAmount(maxTime > 0 ? 1 - loadingTime / maxTime : 1);  // no time: full at once
}

}  // namespace Vantor
