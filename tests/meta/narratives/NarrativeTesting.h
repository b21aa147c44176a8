#pragma once
// For tests of screens that open narratives: plays whatever narrative is on screen to its end, as
// a player would (taps through the pages, presses the answer of a question), so the caller's
// callback runs. Include as "meta/narratives/NarrativeTesting.h".
#include "engine/testing/World.h"
#include "meta/narratives/UINarrativeScreen.h"

namespace Vantor::Testing {

// Returns the number of taps and presses it took; stops once no narrative screen is open.
inline int FinishNarratives(engine::testing::World& world, ENarrativeAnswer answer = ENarrativeAnswer::YES,
                            int maxSteps = 20) {
    int steps = 0;
    for (; steps < maxSteps; ++steps) {
        world.Advance(2.5);
        using Narratives::UINarrativeScreen;
        UINarrativeScreen* screen = MonoBehaviourSingleton<UINarrativeScreen>::Instance();
        if (!screen || !screen->IsOpen()) break;
        auto* question = dynamic_cast<Narratives::UINarrativeQuestionCharacterItem*>(screen->CurrentNarrativeItem());
        Narratives::NarrativeQuestionButtonUI* button = question ? question->AnswerButton(answer) : nullptr;
        if (question && (!button || !button->GetGameObject()->ActiveSelf()))
            button = question->AnswerButton(ENarrativeAnswer::YES);
        if (button)
            button->OnButtonClick();
        else
            screen->OnBackButtonClick();
    }
    world.Advance(2.5);
    return steps;
}

}  // namespace Vantor::Testing
