#pragma once

#include <string>

namespace Vantor::Words {

// One step of the extra-words chests: the extra words it needs and the uid of its reward row.
class ExtraWordsChest {
public:
    ExtraWordsChest(int count, std::string rewardId);

    int Count;
    std::string RewardId;
};

}  // namespace Vantor::Words
