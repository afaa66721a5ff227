// UiPalette: the colours every screen is drawn in (8-bit sRGB), so the menu, the HUD and the
// windows over them look like one game: navy panels, one bold accent, white cards with ink text.
#pragma once

#include "engine/math/Math.h"

class UiPalette {
public:
    // Surfaces.
    static constexpr engine::Color kNavy = engine::Color::FromBytes(22, 36, 58, 235);  // panels
    // The panels' navy as an opaque fill, for windows that may open over another window.
    static constexpr engine::Color kNavyOpaque = engine::Color::FromBytes(22, 36, 58);
    static constexpr engine::Color kNavyLight = engine::Color::FromBytes(40, 62, 94, 235);  // tracks, rows
    // The light navy as an opaque fill, for buttons that sit on their own drop shadow.
    static constexpr engine::Color kNavySolid = engine::Color::FromBytes(40, 62, 94);
    static constexpr engine::Color kShade = engine::Color::FromBytes(8, 14, 24, 170);  // behind a window
    static constexpr engine::Color kWhite = engine::Color::FromBytes(255, 255, 255);
    static constexpr engine::Color kLocked = engine::Color::FromBytes(150, 162, 178);  // what is not open yet

    // Actions and news.
    static constexpr engine::Color kOrange = engine::Color::FromBytes(255, 176, 32);  // the main action
    static constexpr engine::Color kBlue = engine::Color::FromBytes(47, 128, 237);    // the other mode
    static constexpr engine::Color kTeal = engine::Color::FromBytes(38, 194, 178);    // secondary actions
    static constexpr engine::Color kGreen = engine::Color::FromBytes(76, 196, 96);    // good
    static constexpr engine::Color kRed = engine::Color::FromBytes(240, 72, 72);      // bad, close
    static constexpr engine::Color kGold = engine::Color::FromBytes(255, 206, 64);    // money, highlights
    static constexpr engine::Color kCoinSign = engine::Color::FromBytes(170, 110, 10);

    // Text.
    static constexpr engine::Color kInk = engine::Color::FromBytes(28, 38, 58);          // on white
    static constexpr engine::Color kMuted = engine::Color::FromBytes(176, 196, 222);     // quiet, on navy
    static constexpr engine::Color kMutedInk = engine::Color::FromBytes(112, 126, 148);  // quiet, on white
    static constexpr engine::Color kDark = engine::Color::FromBytes(30, 30, 40);         // on the accent

    // Drop shadows: deep under the HUD's pills over the lake, soft under the menu's white cards.
    static constexpr engine::Color kShadow = engine::Color::FromBytes(8, 16, 30, 110);
    static constexpr engine::Color kCardShadow = engine::Color::FromBytes(0, 0, 0, 64);
};
