#include "meta/luckywheel/UILuckyWheelRuntimeItem.h"
