#pragma once
// The sizes the wheel, the line and the word panel share (their colours are in UI::Palette).

namespace Vantor::Words::WheelLook {

// A letter circle on the wheel.
constexpr float kLetterDiameter = 164;
// The letter inside it.
constexpr float kLetterFontSize = 104;
// The wheel's round backing.
constexpr float kWheelDiameter = 720;
// From the wheel's centre to the centre of each letter.
constexpr int kWheelRadius = 236;
// The line drawn between the selected letters.
constexpr float kLineThickness = 30;

}  // namespace Vantor::Words::WheelLook
