#pragma once
#include "engine/core/RectTransform.h"
#include "engine/core/Vector3.h"

namespace Vantor::Words {

// A letter shown on screen: a wheel letter or a flying letter.
class ILetterObject {
public:
    virtual ~ILetterObject() = default;
    virtual char32_t Letter() const = 0;
    // World position of the letter's rectangle.
    virtual engine::Vector3 WorldPosition() const = 0;
    // The letter's own rectangle.
    virtual engine::RectTransform* GetRectTransform() const = 0;
    // The rectangle of the letter's image.
    virtual engine::RectTransform* LetterRectTransform() const = 0;
};

}  // namespace Vantor::Words
