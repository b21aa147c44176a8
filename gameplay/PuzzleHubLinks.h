#pragma once

namespace Vantor::Words {

// Points the puzzle's links to the hub (puzzle/HubLinks.h) at the live level-play hub; the hub
// does it when it wakes.
void LinkPuzzleToHub();

}  // namespace Vantor::Words
