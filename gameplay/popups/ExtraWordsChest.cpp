/*
 * Stores the count and takes over the reward id by move.
 */
#include "gameplay/popups/ExtraWordsChest.h"

#include <utility>

namespace Vantor::Words {

ExtraWordsChest::ExtraWordsChest(int count, std::string rewardId) : Count(count), RewardId(std::move(rewardId)) {}

}  // namespace Vantor::Words
