#pragma once

namespace Vantor::Words {

// Developer shortcuts on the level in play.
class TestGameModeTools {
public:
    // Ends the level as won.
    static void TestCompleteLevel();
    // Plays the extra-word flight for a random word of the level.
    static void TestAnimExtraWord();
    // Counts a random word of the level as a found extra word, with its flight and WordExtra.
    static void TestSolveExtraWord();
};

}  // namespace Vantor::Words
