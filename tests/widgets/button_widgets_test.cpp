// Buttons with the game's feel: the press animation never leaves a button at another
// scale, click sounds by name, per-state layouts and numeric ids.
#include "engine/anim/tweens.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui.h"
#include "tests/widgets/widget_scene.h"
#include "widgets/button_handler.h"
#include "widgets/my_button.h"
#include "widgets/press_animation.h"
#include "widgets/sfx_button.h"
#include "widgets/sfx_kit.h"

#include <gtest/gtest.h>

namespace chatgame::widget_test {
namespace {

using engine::Vec3;

// Builds each button under its own holder with a slow press animation, then presses it, taps it or
// calls its handler directly. The tests compare what is left behind: the scale, the number of
// one-shot sounds, the active parts and the id read from the name. Input goes to the button's
// centre, and a frame is stepped between building a button and touching it. Tests that build a
// button per case destroy the holder at the end of the case, because the next button stands in the
// same place.
class ButtonWidgets : public WidgetTest {
 protected:
  enum class Kind { Handler, My, Sfx, Plain };

  // A 300 × 200 button in the middle of the screen, under a holder we can hide.
  engine::Button* MakeButton(Kind kind, const std::string& name = "Btn") {
    auto* holder = kit::Node(canvas, "Holder" + name);
    kit::Fill(holder);
    auto* rect = kit::Node(holder, name);
    kit::Place(rect, {0.5f, 0.5f}, {0, 0}, {300, 200});
    kit::AddImage(rect, "", engine::Color::Hex(0xFF6F91));
    auto* animation = rect->gameObject()->AddComponent<PressAnimation>();
    animation->pressedScale = 0.5f;  // big and slow, so a release lands mid-animation
    animation->duration = 1.0f;
    switch (kind) {
      case Kind::My: return rect->gameObject()->AddComponent<MyButton>();
      case Kind::Sfx: return rect->gameObject()->AddComponent<SfxButton>();
      case Kind::Plain: return rect->gameObject()->AddComponent<engine::Button>();
      case Kind::Handler: break;
    }
    // Handler is the one kind made of two components, so it leaves the switch: a plain Button is
    // returned to the caller, and the ButtonHandler sits beside it on the same object, where the
    // tests fetch it with GetComponent.
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    rect->gameObject()->AddComponent<ButtonHandler>();
    return button;
  }
};

TEST_F(ButtonWidgets, PressAndReleaseLeaveTheScaleExactlyAsBeforeEvenMidAnimation) {
  for (Kind kind : {Kind::Handler, Kind::My}) {
    for (bool hideWhileHeld : {false, true}) {
      SCOPED_TRACE(testing::Message() << (kind == Kind::My ? "MyButton" : "ButtonHandler") << (hideWhileHeld ? ", hidden while held" : ", released"));
      engine::Button* button = MakeButton(kind);
      // Not 1 on purpose: a release that reset the scale to one, and not to what it was before the
      // press, would fail here.
      const Vec3 before{1.1f, 1.1f, 1};
      button->transform()->SetLocalScale(before);
      game->Step();

      engine::Input::PointerDown(centerOf(button));
      // 0.3 s of a 1 s animation, so the scale must be on its way. Below 1.05 shows it has left
      // 1.1, and above 0.55, half of 1.1, shows it has not arrived.
      game->StepSeconds(0.3);
      float held = button->transform()->localScale().x;
      EXPECT_LT(held, 1.05f) << "the press animation shrinks the button while held";
      EXPECT_GT(held, 0.55f) << "and is still running";

      engine::GameObject* holder = button->transform()->parent()->gameObject();
      if (hideWhileHeld) holder->SetActive(false);  // its screen closes under the finger
      // Sent in both variants, so the pointer is not still down when the next case presses.
      engine::Input::PointerUp(centerOf(button));
      game->Step();
      if (hideWhileHeld) {
        // Shown again before the scale is read, so the check also covers whatever switching the
        // button back on does to it.
        holder->SetActive(true);
        game->Step();
      }
      EXPECT_EQ(button->transform()->localScale(), before);
      // Longer than the whole 1 s animation: a tween that survived the release would have moved
      // the scale by now.
      game->StepSeconds(1.2);  // the animation's own tween must be gone, not land later
      EXPECT_EQ(button->transform()->localScale(), before);
      engine::Destroy(button->transform()->parent()->gameObject());
      game->Step();
    }
  }
}

TEST_F(ButtonWidgets, AnotherTweenOfTheScaleOutlivesThePress) {
  engine::Button* button = MakeButton(Kind::My);
  game->Step();
  engine::tweens::LocalScale(button->transform(), 2.0f, 2.0f).SetEase(engine::Ease::Linear);  // a slow pop
  // The press lasts from 0.5 s to 0.7 s, inside the 2 s pop, and the last wait brings the total to
  // 2.7 s. Had the press stopped every tween on the transform, the pop would have stuck short of
  // 2.
  game->StepSeconds(0.5);
  engine::Input::PointerDown(centerOf(button));
  game->StepSeconds(0.2);
  engine::Input::PointerUp(centerOf(button));
  game->StepSeconds(2);
  EXPECT_EQ(button->transform()->localScale(), Vec3(2, 2, 2)) << "the press stops only its own animation";
}

TEST_F(ButtonWidgets, ClickSounds) {
  struct Case {
    const char* what;
    Kind kind;
    const char* sound;  // ButtonHandler's soundClipName, or MakeSfxButton's sound
    bool viaKit;
    bool interactable;
    bool effectsOn;
    int oneShots;
  } cases[] = {
      {"handler without a sound is silent", Kind::Handler, "", false, true, true, 0},
      {"handler plays its own clip", Kind::Handler, "Tick", false, true, true, 1},
      {"MyButton clicks", Kind::My, "", false, true, true, 1},
      {"SfxButton clicks", Kind::Sfx, "", false, true, true, 1},
      {"a button that ignores the tap is silent", Kind::My, "", false, false, true, 0},
      {"effects off", Kind::Sfx, "", false, true, false, 0},
      {"kit helper on a plain button", Kind::Plain, "Button", true, true, true, 1},
      {"kit helper never doubles an SfxButton's click", Kind::Sfx, "Button", true, true, true, 1},
      {"kit helper never doubles a MyButton's click", Kind::My, "Button", true, true, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Button* button = MakeButton(c.kind);
    // The sound goes to the kit helper, or else to a ButtonHandler if the button has one. MyButton
    // and SfxButton rows without the helper have neither, so their sound field is not used.
    if (c.viaKit) kit::MakeSfxButton(button, c.sound);
    else if (auto* handler = button->GetComponent<ButtonHandler>()) handler->soundClipName = c.sound;
    button->SetInteractable(c.interactable);
    // Set in every row because the audio manager outlives the button: the row that turns effects
    // off would otherwise silence the rows after it.
    audio()->SetIsSfxOn(c.effectsOn);
    // -1 means the handler never ran, which zero could not tell from a click with no sound yet.
    int clicks = 0, soundsAtClick = -1;
    button->onClick.Subscribe([&] {
      ++clicks;
      soundsAtClick = oneShots();
    });
    game->Step();
    // A one-shot from the row before may still be sounding. Stopping it makes the count after the
    // tap belong to this row alone.
    audio()->StopPlayAudio();
    ui->TapAt(centerOf(button));
    EXPECT_EQ(oneShots(), c.oneShots);
    EXPECT_EQ(clicks, c.interactable ? 1 : 0);
    // The order of handlers and sound is checked only for MyButton and SfxButton on their own. The
    // ButtonHandler and kit helper rows check just the totals.
    if (clicks && !c.viaKit && c.kind != Kind::Handler) {
      EXPECT_EQ(soundsAtClick, 0) << "the click's handlers run before its sound";
    }
    engine::Destroy(button->transform()->parent()->gameObject());
    game->Step();
  }
}

TEST_F(ButtonWidgets, IdIsTheNameReadAsADecimalNumber) {
  struct Case {
    const char* name;
    // Spaces around the number, a sign and leading zeros are accepted. Trailing letters, other
    // text and a value too big for a 32-bit int give -1, together with a log line.
    int id;
  } cases[] = {{"12", 12}, {"007", 7}, {" 3 ", 3}, {"+4", 4}, {"-2", -2}, {"12a", -1}, {"关卡", -1}, {"", -1},
               {"99999999999", -1}};
  // One button is renamed for every row, so ID() has to read the current name at each call and
  // cannot keep an earlier answer.
  engine::Button* button = MakeButton(Kind::Handler);
  auto* handler = button->GetComponent<ButtonHandler>();
  for (const Case& c : cases) {
    button->gameObject()->SetName(c.name);
    // Without this, the message logged by an earlier bad name would satisfy the check for a later
    // one.
    game->ClearLog();
    EXPECT_EQ(handler->ID(), c.id) << '"' << c.name << '"';
    if (c.id == -1) {
      EXPECT_TRUE(game->Logged("is not a number")) << c.name;
    }
  }
}

TEST_F(ButtonWidgets, SetLayoutByStateShowsOnlyTheFirstLayoutOfThatState) {
  engine::Button* button = MakeButton(Kind::Handler);
  auto* handler = button->GetComponent<ButtonHandler>();
  auto part = [&](const char* name) { return kit::Node(button->transform(), name)->gameObject(); };
  engine::GameObject *open = part("Open"), *star = part("Star"), *ring = part("Ring"), *lock = part("Lock"),
                     *other = part("OtherSelected");
  // Selected is listed twice to show that the search ends at the first match: star and ring
  // appear, the second entry's part does not.
  handler->buttonLayouts = {{GenericButtonState::Unlocked, {open}},
                            {GenericButtonState::Selected, {star, ring}},
                            {GenericButtonState::Selected, {other}},
                            {GenericButtonState::Locked, {lock}}};
  // One digit per part in the order open, star, ring, lock, other, so "01100" means that star and
  // ring are on and the rest off.
  auto shown = [&] {
    std::string s;
    for (auto* go : {open, star, ring, lock, other}) s += go->activeSelf() ? "1" : "0";
    return s;
  };
  handler->SetLayoutByState(GenericButtonState::Selected);
  EXPECT_EQ(shown(), "01100");
  handler->SetLayoutByState(GenericButtonState::Locked);
  EXPECT_EQ(shown(), "00010");
  handler->SetLayoutByState(GenericButtonState::Unlocked);
  EXPECT_EQ(shown(), "10000");
  // The lock is already hidden by the Unlocked call above, and the open part is the one still
  // showing. A state without a layout must therefore hide the old one and not just return early.
  handler->buttonLayouts.pop_back();  // no layout for Locked any more: all of them hidden
  handler->SetLayoutByState(GenericButtonState::Locked);
  EXPECT_EQ(shown(), "00000");
}

}  // namespace
}  // namespace chatgame::widget_test
