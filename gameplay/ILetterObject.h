#pragma once

namespace Vantor::Words {

// A letter shown on screen: a wheel letter or a flying letter.
class ILetterObject {
public:
    virtual ~ILetterObject() = default;
    virtual char32_t Letter() const = 0;
};

}  // namespace Vantor::Words
