// The one colour language of the generated art: the game's UI palette plus the
// pastel inks every motif, face and icon is painted with.
#pragma once

#include "tools/content_gen/color.h"

namespace content_gen::style {

// UI palette
inline const Rgba kBackground = Hex(0xF4F1F8);
inline const Rgba kTitleBar = Hex(0xFFFFFF);
inline const Rgba kHairline = Hex(0xE6E1EE);
inline const Rgba kPlayerBubble = Hex(0xFF8FB1);
inline const Rgba kPrimary = Hex(0xFF6F91);
inline const Rgba kCharm = Hex(0xFF4D6D);
inline const Rgba kSuccess = Hex(0x4CC38A);
inline const Rgba kFailure = Hex(0x8E8AA0);
inline const Rgba kText = Hex(0x2B2640);
inline const Rgba kSecondaryText = Hex(0x8E8AA0);

// Art inks
inline const Rgba kWhite = Hex(0xFFFFFF);
inline const Rgba kInk = Hex(0x3D3553);  // eyes, noses: a soft plum instead of black
inline const Rgba kSkin = Hex(0xFFE3CF);
inline const Rgba kSkinShade = Hex(0xF7CDB3);
inline const Rgba kBlush = Hex(0xFF8FA8, 0.45f);
inline const Rgba kPink = Hex(0xFFA9C2);
inline const Rgba kRose = Hex(0xFF7F9E);
inline const Rgba kRed = Hex(0xFF6B6B);
inline const Rgba kCoral = Hex(0xFF8A80);
inline const Rgba kOrange = Hex(0xFFA65C);
inline const Rgba kPeach = Hex(0xFFC8A2);
inline const Rgba kYellow = Hex(0xFFD66B);
inline const Rgba kCream = Hex(0xFFF3DC);
inline const Rgba kMint = Hex(0x9FE3C5);
inline const Rgba kGreen = Hex(0x7FCF8F);
inline const Rgba kLeaf = Hex(0x5FBF78);
inline const Rgba kSky = Hex(0x9CCBFF);
inline const Rgba kBlue = Hex(0x6FA8FF);
inline const Rgba kLavender = Hex(0xC3B2FF);
inline const Rgba kPurple = Hex(0x9B87F5);
inline const Rgba kBrown = Hex(0xC8946B);
inline const Rgba kDarkBrown = Hex(0x8E5F45);
inline const Rgba kGold = Hex(0xFFCB5C);
inline const Rgba kGrey = Hex(0xD9D4E3);

}  // namespace content_gen::style
