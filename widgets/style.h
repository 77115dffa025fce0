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
// Every text colour is checked against what it is drawn on (kTextOnBackgrounds below).
constexpr engine::Color kBackground = engine::Color::Hex(0xF4F1F8);
constexpr engine::Color kTitleBar = engine::Color::Hex(0xFFFFFF);
constexpr engine::Color kHairline = engine::Color::Hex(0xE6E1EE);
constexpr engine::Color kNpcBubble = engine::Color::Hex(0xFFFFFF);
constexpr engine::Color kPlayerBubble = engine::Color::Hex(0xFFB8CD);  // with kText on it
constexpr engine::Color kPrimary = engine::Color::Hex(0xE84A78);        // with white bold text on it
constexpr engine::Color kSecondary = engine::Color::Hex(0xFFFFFF);
constexpr engine::Color kRoseText = engine::Color::Hex(0xD93A6A);       // rose words: secondary buttons, links
constexpr engine::Color kCharm = engine::Color::Hex(0xFF4D6D);          // the heart; numbers use kCharmText
constexpr engine::Color kCharmText = engine::Color::Hex(0xE0294F);
constexpr engine::Color kSuccess = engine::Color::Hex(0x4CC38A);        // badges; words use kSuccessText
constexpr engine::Color kSuccessText = engine::Color::Hex(0x23925C);
constexpr engine::Color kFailure = engine::Color::Hex(0x8E8AA0);        // badges, and large bold words only
constexpr engine::Color kText = engine::Color::Hex(0x2B2640);
constexpr engine::Color kSecondaryText = engine::Color::Hex(0x6E6A80);  // #8E8AA0 is too light for text
constexpr engine::Color kOnPrimaryText = engine::Color::Hex(0xFFFFFF);
constexpr engine::Color kPlayerBubbleText = kText;
constexpr engine::Color kDim = engine::Color(0.08f, 0.06f, 0.12f, 0.55f);  // masks behind panels
constexpr engine::Color kDimLight = engine::Color(0.08f, 0.06f, 0.12f, 0.35f);  // behind the chat's result panels

// ---- roles of the palette on particular pieces ----
constexpr engine::Color kCardShadow = engine::Color(1, 1, 1, 0.35f);     // tint of ui_shadow under cards and buttons
constexpr engine::Color kPillShadow = engine::Color(1, 1, 1, 0.30f);     // under pills and small panels
constexpr engine::Color kPrimaryShadow = engine::Color(1, 0.44f, 0.57f, 0.30f);  // rose glow under reply buttons
constexpr engine::Color kToast = engine::Color(0.11f, 0.09f, 0.16f, 0.86f);      // the toast's dark pill
constexpr engine::Color kPicturePlaceholder = engine::Color::Hex(0xEDE8F3);      // a chat picture still loading
constexpr engine::Color kSplashGlow = engine::Color::Hex(0xFFC2D4, 0.55f);       // the loading screen's glow
constexpr engine::Color kCharmPill = engine::Color::Hex(0xFFF0F4);               // the charm counter's face
constexpr engine::Color kGold = engine::Color::Hex(0xFFD36B);                    // sparkles and stars
constexpr engine::Color kDimmedIcon = engine::Color(1, 1, 1, 0.5f);              // a locked level's class icon
// The win screen's multiplier dial, outer segments to the middle one (kPrimary).
constexpr engine::Color kDialOuter = engine::Color::Hex(0xFFD6E2);
constexpr engine::Color kDialInner = engine::Color::Hex(0xFFA9C2);
constexpr engine::Color kDialLabel = engine::Color::Hex(0xA8224C);  // "×2", "×3" on the two above

// ---- the main map ----
// The bottom bar's buttons, one colour per place they lead to.
constexpr engine::Color kDailyButton = engine::Color::Hex(0xFFB86B);
constexpr engine::Color kFriendsButton = engine::Color::Hex(0x8EC5FF);
constexpr engine::Color kCollectionButton = engine::Color::Hex(0xB9A6FF);
constexpr engine::Color kTestButton = engine::Color::Hex(0x6FD6B0);
// A page of the map: its sky, hills, trees and road, and whether night stars show.
struct MapTheme {
  engine::Color skyTop, skyBottom, hillBack, hillFront, tree, treeDark, road, roadDash;
  bool stars;
};
constexpr MapTheme kMapThemes[] = {
    // spring meadow
    {engine::Color::Hex(0xFFE3EE), engine::Color::Hex(0xDDF4E6), engine::Color::Hex(0xC6ECD3),
     engine::Color::Hex(0xB2E2C2), engine::Color::Hex(0x9BD8B0), engine::Color::Hex(0x7FC99A),
     engine::Color::Hex(0xFFFBF3), engine::Color::Hex(0xF6D9B8), false},
    // evening by the sea
    {engine::Color::Hex(0xE4DEFF), engine::Color::Hex(0xFFE8D9), engine::Color::Hex(0xE6DAF7),
     engine::Color::Hex(0xD9C9F2), engine::Color::Hex(0xFFC4D8), engine::Color::Hex(0xF5A3C0),
     engine::Color::Hex(0xFFFBF7), engine::Color::Hex(0xF1CFE0), true},
};
constexpr engine::Color kTreeTrunk = engine::Color::Hex(0xD8B48F);
constexpr engine::Color kFlowers[] = {engine::Color::Hex(0xFF8FB1), engine::Color::Hex(0xFFD36E),
                                      engine::Color::Hex(0xFFFFFF), engine::Color::Hex(0xB9A6FF)};
constexpr engine::Color kMoon = engine::Color::Hex(0xFFF4D6);
constexpr engine::Color kSun = engine::Color::Hex(0xFFE7A8);
constexpr engine::Color kLockedLevel = engine::Color::Hex(0xE9E4F5);   // a level icon not reached yet
constexpr engine::Color kLockGlyph = engine::Color::Hex(0xB9AED6);
constexpr engine::Color kQuestionMark = engine::Color::Hex(0xFFD36E);  // a mini-game level's mark
constexpr engine::Color kLevelNumber = engine::Color::Hex(0x7A7590);          // on the white number plate
constexpr engine::Color kFinishedLevelNumber = engine::Color::Hex(0x23925C);
constexpr engine::Color kCurrentLevelNumber = kCharmText;

// ---- the ad simulator's stand-in video ----
constexpr engine::Color kAdStage = engine::Color::Hex(0x15111F);
constexpr engine::Color kAdVideoTop = engine::Color::Hex(0xFF8FB1);
constexpr engine::Color kAdVideoBottom = engine::Color::Hex(0x9B8CFF);
constexpr engine::Color kAdTrack = engine::Color(1, 1, 1, 0.18f);      // progress track, the small bokeh
constexpr engine::Color kAdSoftText = engine::Color(1, 1, 1, 0.72f);
constexpr engine::Color kAdPlayBadge = engine::Color(1, 1, 1, 0.25f);
constexpr engine::Color kAdTag = engine::Color(0, 0, 0, 0.35f);        // behind "广告"
constexpr engine::Color kAdButton = engine::Color(1, 1, 1, 0.16f);     // countdown and close circles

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

// ---- text on its backgrounds ----
// Every pair of a text colour and what it is drawn on, checked against WCAG AA by
// tests/widgets/style_contrast_test.cpp: 4.5:1, or 3:1 for large bold text (bold, 24 px or
// more at the reference size). A screen that draws text on something new adds the pair
// here first. A translucent background is seen over `base` (for white text, the lightest
// thing it may lie over).
struct TextOnBackground {
  const char* where;
  engine::Color text;
  engine::Color background;
  bool largeBold;
  engine::Color base = engine::Color::White();
};
constexpr TextOnBackground kTextOnBackgrounds[] = {
    {"text on the background", kText, kBackground, false},
    {"text on cards, bars, NPC bubbles", kText, kNpcBubble, false},
    {"text on the player's bubble", kPlayerBubbleText, kPlayerBubble, false},
    {"text on the lighter dial segments", kText, kDialInner, false},
    {"secondary text on cards", kSecondaryText, kNpcBubble, false},
    {"secondary text on the background", kSecondaryText, kBackground, false},
    {"button labels on primary buttons", kOnPrimaryText, kPrimary, true},
    {"hints in rose pills", kOnPrimaryText, kPrimary, true},
    {"secondary button labels", kRoseText, kSecondary, true},
    {"secondary button labels on the background", kRoseText, kBackground, true},
    {"rose titles on cards", kPrimary, kNpcBubble, true},
    {"charm numbers on cards", kCharmText, kNpcBubble, true},
    {"charm counter", kCharmText, kCharmPill, true},
    {"success titles", kSuccessText, kNpcBubble, true},
    {"failure titles and the price", kFailure, kNpcBubble, true},
    {"dial labels", kDialLabel, kDialOuter, true},
    {"dial labels, inner", kDialLabel, kDialInner, true},
    {"the dial's middle label", kOnPrimaryText, kPrimary, true},
    {"level numbers", kLevelNumber, kNpcBubble, true},
    {"finished level numbers", kFinishedLevelNumber, kNpcBubble, true},
    {"the current level's number", kCurrentLevelNumber, kNpcBubble, true},
    {"toasts", kOnPrimaryText, kToast, false},
    {"the ad stand-in's lines", kOnPrimaryText, kAdStage, false},
    {"the ad stand-in's soft lines", kAdSoftText, kAdStage, false},
    {"the ad stand-in's countdown", kOnPrimaryText, kAdButton, false, kAdStage},
    {"the ad tag", kOnPrimaryText, kAdTag, false, kAdVideoTop},
};

// ---- sprites of the generated UI kit (main_atlas) ----
constexpr const char* kRound24 = "ui_round_24";
constexpr const char* kRound48 = "ui_round_48";
constexpr const char* kPill = "ui_pill";
constexpr const char* kCircle = "ui_circle";
constexpr const char* kBubbleLeft = "ui_bubble_left";
constexpr const char* kBubbleRight = "ui_bubble_right";
constexpr const char* kShadow = "ui_shadow";
constexpr const char* kShadowRound = "ui_shadow_round";  // under round buttons

}  // namespace chatgame::style
