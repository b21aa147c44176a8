#pragma once
// The colours and sizes the wheel, the line and the word panel share.
#include "engine/core/Color.h"

namespace Vantor::Words::WheelLook {

inline engine::Color Hex(unsigned rgb, float alpha = 1.0f) {
    return engine::Color(static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                         static_cast<float>(rgb & 0xFF) / 255.0f, alpha);
}

// A warm orange for the selection: the lit letters, the line.
inline engine::Color Accent() { return Hex(0xFF8A3D); }
// Deep plum for letters at rest and the word panel.
inline engine::Color Ink() { return Hex(0x3D2C5E); }
// Cream of the letter circles and tiles.
inline engine::Color Cream() { return Hex(0xFFF6E5); }

constexpr float kLetterDiameter = 164;
constexpr float kLetterFontSize = 104;
constexpr float kWheelDiameter = 720;
constexpr int kWheelRadius = 236;
constexpr float kLineThickness = 30;

}  // namespace Vantor::Words::WheelLook
