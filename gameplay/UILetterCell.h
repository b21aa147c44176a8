#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace Vantor::Words {

// One cell of a words grid: one letter of one word, or of two where they cross.
class UILetterCell : public engine::Behaviour {
public:
    // The letter is open.
    virtual bool IsOpened() const = 0;
    // The cell carries an item that acts when it opens.
    virtual bool IsSpecial() const = 0;
    // The cell holds the letter of the weekly phrase.
    virtual bool IsSweet() const = 0;
    // The words through this cell (one, or two at a crossing).
    virtual const std::vector<std::u32string>& UsedWords() const = 0;
    // The cell no longer counts as carrying an item.
    virtual void DisableSpecialItem() = 0;
};

}  // namespace Vantor::Words
