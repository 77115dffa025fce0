/*
 * Builds one screen from the kit's title bar, card, label and three kinds of button inside a game
 * harness, steps the game and saves a picture. The test checks that the picture was saved and that
 * nothing was logged as null; the look itself is left to the eye.
 */
#include "engine/render/display.h"
#include "tests/support/game_harness.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

#include <gtest/gtest.h>

namespace chatgame {
namespace {

// The kit's pieces on one screen, saved for a look.
TEST(UiKit, BuildsAScreenInTheGamesLook) {
  testing_support::GameHarness game;
  auto* canvas = kit::CreateSceneCanvas("KitCanvas");
  auto* screen = kit::Screen(canvas, "KitScreen");
  // Screens start hidden, so without this the picture would not show the pieces.
  screen->gameObject()->SetActive(true);
  kit::TitleBar(screen, "朵朵");
  auto* card = kit::Card(screen, "Card", {900, 500});
  kit::Place(card, {0.5f, 0.5f}, {0, 200});
  kit::Label(card, "Text", "今天也要元气满满哦～", style::kBubbleTextSize, style::kText);
  auto* start = kit::PrimaryButton(screen, "StartBtn", "开始游戏", {560, 150});
  kit::Place(start->transform(), {0.5f, 0}, {0, 360});
  auto* later = kit::SecondaryButton(screen, "LaterBtn", "稍后再说", {560, 150});
  kit::Place(later->transform(), {0.5f, 0}, {0, 180});
  auto* settings = kit::IconButton(screen, "Setup", "icon_settings", 120, style::kText, engine::Color::White());
  kit::Place(settings->transform(), {1, 1}, {-48, -200});
  game.Step(2);
  EXPECT_TRUE(engine::render::Display::SaveScreenshot(std::string(CHATGAME_BINARY_DIR) + "/artifacts/ui_kit.png"));
  EXPECT_FALSE(game.Logged(" is null"));  // every kit sprite exists in the sheets
}

}  // namespace
}  // namespace chatgame
