// The generator's skeletons as the game loads them: they load without a single error,
// carry the animation names the mini-games ask for, show each character's own parts in
// its own animations, and draw. Preview sheets of several poses land in the artifacts.
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/skeleton/skeleton_json.h"
#include "tests/support/ui_fixture.h"

#include <set>

namespace {

using namespace engine;

// Loads the shipped skeleton files, poses them frozen at chosen clip times in a grid on the
// canvas, and reads the result back from each graphic's player. The fixture points the asset root
// at the test assets and collects every Error log line from then on, so a load or pose that logs
// an error fails the test at its last check. Both the root and the log listener are process-wide:
// TearDown undoes them before the base fixture goes, since the listener captures this object.
class ShippedSkeletons : public testing_support::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    m_OldRoot = assets::Root();
    assets::SetRoot(CHATGAME_TEST_ASSETS_DIR);
    m_Listener = log::AddListener([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
  }
  void TearDown() override {
    log::RemoveListener(m_Listener);
    assets::SetRoot(m_OldRoot);
    UiFixture::TearDown();
  }

  // A skeleton at `cell` (canvas units), posed at clip time `t` of `animation`.
  SkeletonGraphic* Pose(const std::shared_ptr<const SkeletonData>& data, Rect cell, float scale, const std::string& animation,
                        float t) {
    auto* rt = ui::CreateUIObject(animation, canvas);
    // The anchor is the middle of the cell's width, 40 units from its y edge: a cell {0, 1500,
    // 180, 420} puts the skeleton at (90, 1540).
    testing_support::Place(rt, {cell.x + cell.width / 2, cell.y + 40, 1, 1});
    auto* g = rt->gameObject()->AddComponent<SkeletonGraphic>();
    g->SetSkeletonData(data);
    g->SetScale(scale);
    g->freeze = true;
    g->player().loop = LoopMode::Once;
    g->player().SetAnimationName(animation);
    // The track entry exists only once an animation has been set, so the seek comes after
    // SetAnimationName. With no entry the seek is skipped silently; callers must check the
    // animation name themselves.
    if (TrackEntry* e = g->state().current(0)) e->SetTrackTime(t);
    return g;
  }

  std::vector<std::string> errors;

 private:
  std::filesystem::path m_OldRoot;
  int m_Listener = 0;
};

std::vector<std::string> Prefixes(const SkeletonData& data) {
  std::vector<std::string> out;
  for (const std::string& name : data.AnimationNames()) {
    // The prefix ends at the first underscore, so "x_hongdian_1" gives "x" and a character's own
    // name must not contain one. A name without an underscore is kept whole, because substr
    // accepts npos as a length.
    std::string prefix = name.substr(0, name.find('_'));
    if (std::find(out.begin(), out.end(), prefix) == out.end()) out.push_back(prefix);
  }
  return out;
}

TEST_F(ShippedSkeletons, CharactersCarryEveryStateAndShowTheirOwnParts) {
  auto data = SkeletonJson::LoadResource("Skeletons/characters");
  auto prefixes = Prefixes(*data);
  // Also keeps the loops below from passing with nothing to check.
  ASSERT_GE(prefixes.size(), 3u);
  const std::vector<std::string> states{"stand", "hongdian_1", "hongdian_2", "hongdian_3", "lose", "win1"};
  // Paired with states by index: "stand" is posed at 0.8 s, "win1" at 0.3 s. A new state needs a
  // time here too.
  const float times[] = {0.8f, 0.22f, 0.5f, 0.12f, 0.6f, 0.3f};
  Box("Backdrop", canvas, {0, 0, 1080, 1920}, Color::Hex(0xF4F1F8));
  for (size_t p = 0; p < prefixes.size(); ++p) {
    for (size_t s = 0; s < states.size(); ++s) {
      std::string name = prefixes[p] + "_" + states[s];
      ASSERT_NE(data->FindAnimation(name), nullptr) << name;
      // One row per character, one column per state: six columns of 180 fill the 1080 width, and
      // the first row starts at y 1500. Four rows fit in 1920; a fifth would start at -180, off
      // the backdrop.
      SkeletonGraphic* g = Pose(data, {float(s) * 180, 1920 - float(p + 1) * 420, 180, 420}, 0.62f, name, times[s]);
      const Skeleton& posed = g->player().Posed();
      const SkeletonAttachment* body = posed.attachment(posed.data().FindSlot("body"));
      ASSERT_NE(body, nullptr) << name;
      // All characters share one skeleton and its "body" slot, so only the attachment's name tells
      // whose part is showing.
      EXPECT_EQ(body->name, prefixes[p] + "_body") << name;
      bool dotShown = posed.attachment(posed.data().FindSlot("dot")) != nullptr;
      // Checked both ways: the dot must show in the three hongdian states and be absent in the
      // others.
      EXPECT_EQ(dotShown, states[s] == "hongdian_1" || states[s] == "hongdian_2" || states[s] == "hongdian_3") << name;
      EXPECT_GT(g->player().Bounds().height, 250) << name;
    }
  }
  EXPECT_FALSE(ui->Screenshot("skeleton_characters").empty());
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // vector.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ShippedSkeletons, TheSlotMachineHasItsHandleAndLights) {
  auto data = SkeletonJson::LoadResource("Skeletons/slot_machine");
  const Animation* pull = data->FindAnimation("yaodong");
  ASSERT_NE(pull, nullptr);
  EXPECT_FLOAT_EQ(pull->duration, 1);  // the drag maps 180 units onto one second, the reels start at 0.8
  ASSERT_NE(data->FindAnimation("shandeng"), nullptr);
  ASSERT_GE(data->FindBone("reels"), 0);
  Box("Backdrop", canvas, {0, 0, 1080, 1920}, Color::Hex(0xF4F1F8));
  struct Shot {
    const char* animation;
    float t;
  };
  // The order matters: knobY is indexed by it, with 0 at rest, 1 and 2 during the pull, and 3
  // under the lights.
  const Shot shots[] = {{"idle", 0.5f}, {"yaodong", 0.4f}, {"yaodong", 0.8f}, {"shandeng", 0.3f}};
  float knobY[4];
  for (int i = 0; i < 4; ++i) {
    SkeletonGraphic* g = Pose(data, {float(i % 2) * 540, 960 - float(i / 2) * 960, 540, 960}, 0.54f, shots[i].animation, shots[i].t);
    const Skeleton& posed = g->player().Posed();
    // The bone's origin is measured in the skeleton's own space, not on the canvas: shots 0 and 3
    // sit in rows 960 units apart, yet their heights must agree within 0.001.
    knobY[i] = posed.boneWorld(posed.data().FindBone("knob")).Apply({0, 0}).y;
  }
  EXPECT_LT(knobY[1], knobY[0]);  // pulled down, further at 0.8
  EXPECT_LT(knobY[2], knobY[1] - 200);
  EXPECT_NEAR(knobY[3], knobY[0], 1e-3f);  // back at rest under the lights
  EXPECT_FALSE(ui->Screenshot("skeleton_slot_machine").empty());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
