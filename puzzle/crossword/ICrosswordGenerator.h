#pragma once

#include "puzzle/crossword/CrossWordModel.h"

#include <optional>
#include <string>
#include <vector>

namespace Vantor::Words {

// A crossword layout generator over a square board of maxLength squares a side.
class ICrosswordGenerator {
public:
    virtual ~ICrosswordGenerator() = default;

    // The best of maxIterations attempts with the seeds 0, step, 2*step ...; none when no attempt counted.
    virtual std::optional<CrossWordModel> Generate(const std::vector<std::u32string>& words, int maxLength,
                                                   int maxIterations, int step) = 0;
    // One attempt with the given seed.
    virtual CrossWordModel GenerateCrossWord(const std::vector<std::u32string>& words, int maxLength, int seed) = 0;
};

} // namespace Vantor::Words
