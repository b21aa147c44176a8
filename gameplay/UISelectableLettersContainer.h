#pragma once
#include <string>
#include <vector>

#include "foundation/MonoBehaviourSingleton.h"
#include "gameplay/ILetterObject.h"

namespace Vantor::Words {

// The wheel of the level's letters under the grid.
class UISelectableLettersContainer : public MonoBehaviourSingleton<UISelectableLettersContainer> {
public:
    // Every wheel letter whose letter occurs in the word, in wheel order; nothing here until the
    // wheel itself implements it.
    virtual std::vector<ILetterObject*> GetAnimForCurrentLetters(const std::u32string& word) const {
        (void)word;
        return {};
    }
};

}  // namespace Vantor::Words
