#pragma once
// The game's colours, one name for each use. Every screen, popup and widget kit takes its colours
// from here, so the whole game has one look:
//   image->SetColor(UI::Palette::Panel);
//   UITextLabel::Add(go, text, 48, UI::Palette::Ink, false);
#include "engine/core/Color.h"

namespace Vantor::UI {

struct Palette {
    // Behind the menu, the loading scene and the other full screens of the shell.
    static constexpr engine::Color Background = engine::Color::FromBytes(255, 236, 204);
    // The face of panels, cards, speech bubbles and dialogs.
    static constexpr engine::Color Panel = engine::Color::FromBytes(255, 248, 236);
    // The darker rim under a panel's face.
    static constexpr engine::Color PanelEdge = engine::Color::FromBytes(237, 184, 115);
    // Letter circles and tiles, the leaderboard and weekly phrase cards.
    static constexpr engine::Color Cream = engine::Color::FromBytes(255, 246, 229);
    // The dimmed backdrop behind a popup (faded in by the window).
    static constexpr engine::Color Backdrop = engine::Color::FromBytes(20, 13, 31);

    // Text and dark marks on light panels.
    static constexpr engine::Color Ink = engine::Color::FromBytes(84, 52, 34);
    // Secondary text: hints, captions, small print.
    static constexpr engine::Color SoftInk = engine::Color::FromBytes(140, 112, 92);
    // Switched-off and unavailable parts.
    static constexpr engine::Color Muted = engine::Color::FromBytes(196, 178, 160);

    // The shell's main action buttons.
    static constexpr engine::Color Primary = engine::Color::FromBytes(240, 122, 58);
    // The shell's second buttons, beside a main one.
    static constexpr engine::Color Secondary = engine::Color::FromBytes(72, 166, 150);
    // Highlights: coin counters, badges, the selected tab.
    static constexpr engine::Color Accent = engine::Color::FromBytes(250, 196, 72);
    // Title ribbons, headers and headlines of popups and feature screens.
    static constexpr engine::Color Ribbon = engine::Color::FromBytes(245, 128, 69);

    // Confirm, continue and claim buttons; a yes.
    static constexpr engine::Color Green = engine::Color::FromBytes(92, 189, 82);
    // Paging and information buttons, progress fills.
    static constexpr engine::Color Blue = engine::Color::FromBytes(69, 148, 230);
    // Coins, hint buttons, the leaderboard's header and medals.
    static constexpr engine::Color Orange = engine::Color::FromBytes(250, 161, 51);
    // Stars and gold rewards.
    static constexpr engine::Color Gold = engine::Color::FromBytes(255, 204, 56);
    // The empty part of a progress bar.
    static constexpr engine::Color Track = engine::Color::FromBytes(224, 209, 189);
    // Close buttons and a no.
    static constexpr engine::Color Danger = engine::Color::FromBytes(232, 100, 84);
    // Leaderboard tabs, scores and the reset pill; timer badges.
    static constexpr engine::Color Plum = engine::Color::FromBytes(122, 74, 160);

    // A leaderboard row, and the player's own row.
    static constexpr engine::Color Row = engine::Color::FromBytes(255, 255, 255);
    static constexpr engine::Color OwnRow = engine::Color::FromBytes(255, 214, 140);

    // The wheel's selection: the lit letters and the line.
    static constexpr engine::Color Selection = engine::Color::FromBytes(255, 138, 61);
    // Letters at rest on the wheel and the word panel (deep plum).
    static constexpr engine::Color LetterInk = engine::Color::FromBytes(61, 44, 94);

    // The colour with its red, green and blue scaled by `factor` (a shade for a rim or a pressed base).
    static constexpr engine::Color Darker(engine::Color color, float factor = 0.75f) {
        return engine::Color(color.r * factor, color.g * factor, color.b * factor, color.a);
    }
};

}  // namespace Vantor::UI
