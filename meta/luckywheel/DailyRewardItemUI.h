#pragma once
// Base of a lucky wheel sector: its reward type and its id (its place on the wheel).
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "meta/luckywheel/ELuckyWheelItemType.h"

namespace Vantor::Screens::LuckyWheel {

class DailyRewardItemUI : public engine::Behaviour {
public:
    virtual ELuckyWheelItemType Type() const { return _type; }
    virtual void SetType(ELuckyWheelItemType type) { _type = type; }
    virtual uint8_t Id() const { return _id; }
    virtual void SetId(uint8_t id) { _id = id; }

protected:
    ELuckyWheelItemType _type = ELuckyWheelItemType::None;
    uint8_t _id = 0;
};

}  // namespace Vantor::Screens::LuckyWheel
