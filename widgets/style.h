// The game's one visual language: every screen takes its colours, sizes and type from here,
// so screens built by different hands fit together.
#pragma once

#include "engine/core/math.h"

namespace chatgame::style {

// ---- canvas and spacing ----
constexpr float kCanvasWidth = 1080;
constexpr float kCanvasHeight = 1920;
constexpr float kSafeMargin = 48;
constexpr float kSpace1 = 8, kSpace2 = 16, kSpace3 = 24, kSpace4 = 48;
constexpr float kCornerRadius = 24;  // cards and bubbles; pills use ui_pill
constexpr float kTitleBarHeight = 160;
constexpr float kBottomBarMinHeight = 220;

// ---- palette ----
constexpr engine::Color kBackground = engine::Color::Hex(0xF4F1F8);
constexpr engine::Color kTitleBar = engine::Color::Hex(0xFFFFFF);
constexpr engine::Color kHairline = engine::Color::Hex(0xE6E1EE);
constexpr engine::Color kNpcBubble = engine::Color::Hex(0xFFFFFF);
constexpr engine::Color kPlayerBubble = engine::Color::Hex(0xFF8FB1);
constexpr engine::Color kPrimary = engine::Color::Hex(0xFF6F91);
constexpr engine::Color kSecondary = engine::Color::Hex(0xFFFFFF);
constexpr engine::Color kCharm = engine::Color::Hex(0xFF4D6D);
constexpr engine::Color kSuccess = engine::Color::Hex(0x4CC38A);
constexpr engine::Color kFailure = engine::Color::Hex(0x8E8AA0);
constexpr engine::Color kText = engine::Color::Hex(0x2B2640);
constexpr engine::Color kSecondaryText = engine::Color::Hex(0x8E8AA0);
constexpr engine::Color kOnPrimaryText = engine::Color::Hex(0xFFFFFF);
constexpr engine::Color kDim = engine::Color(0.08f, 0.06f, 0.12f, 0.55f);  // masks behind panels

// ---- type ----
constexpr int kTitleSize = 52;
constexpr int kBubbleTextSize = 44;
constexpr int kNameSize = 32;
constexpr int kButtonMaxSize = 66;
constexpr int kButtonSize = 55;
constexpr int kButtonMinSize = 43;
constexpr int kCaptionSize = 30;
constexpr float kLineHeight = 1.35f;  // the engine's Text default; line spacing multiplies it

// ---- chat ----
constexpr float kAvatarSize = 120;
constexpr float kBubbleMaxWidth = 720;
constexpr float kPictureWidth = 550;

// ---- sprites of the generated UI kit (main_atlas) ----
constexpr const char* kRound24 = "ui_round_24";
constexpr const char* kRound48 = "ui_round_48";
constexpr const char* kPill = "ui_pill";
constexpr const char* kCircle = "ui_circle";
constexpr const char* kBubbleLeft = "ui_bubble_left";
constexpr const char* kBubbleRight = "ui_bubble_right";
constexpr const char* kShadow = "ui_shadow";

}  // namespace chatgame::style
