// The pose of a two-bone skeleton at the start, between keys and at the end of one clip,
// for every timeline kind and curve.
#include "tests/engine/skeleton/skeleton_test_helpers.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace engine;
using skeleton_test::Load;
using skeleton_test::TwoBones;

// Keeps a reference, so it reads whatever pose the skeleton holds when asked. Index 1 is arm among
// the bones and hand among the slots, following their order in TwoBones.
struct Probe {
  const Skeleton& skeleton;
  Vec2 Arm() const { return skeleton.boneWorld(1).Apply({0, 0}); }
  const SlotPose& Hand() const { return skeleton.pose().slots[1]; }
  // A slot that shows nothing has a null attachment, reported here as "none" so that it compares
  // like a name.
  std::string HandShows() const {
    const SkeletonAttachment* a = skeleton.attachment(1);
    return a ? a->name : "none";
  }
};

struct Case {
  const char* label;
  const char* animation;  // the "bones"/"slots" part of a 1-second clip
  std::function<void(const Probe&, int step)> check;  // step 0 = t 0, 1 = t 0.5, 2 = t 1
};

void Near(Vec2 got, Vec2 want, const char* label, int step) {
  EXPECT_NEAR(got.x, want.x, 1e-3f) << label << " step " << step;
  EXPECT_NEAR(got.y, want.y, 1e-3f) << label << " step " << step;
}

TEST(SkeletonPose, EachTimelineKindAtStartMidKeyAndEnd) {
  // The curve parameter there is about 0.374, where y = 3t² − 2t³ gives 0.3154. A scale going from
  // 1 to 3 is then about 1.63 at half time, not 2.
  const float easeInAtHalf = 0.3153568f;  // cubic-bezier(0.42, 0, 1, 1) at x = 0.5
  const Case cases[] = {
      {"rotate, linear: the root turns the arm round it",
       R"({"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}}})",
       [](const Probe& p, int s) {
         // Arm sits 10 units out, so at 45 degrees both coordinates are 10 × 0.7071.
         const Vec2 want[] = {{10, 0}, {7.0710678f, 7.0710678f}, {0, 10}};
         Near(p.Arm(), want[s], "rotate", s);
       }},
      {"translate, stepped: held until the next key",
       R"({"bones": {"arm": {"translate": [{"time": 0, "x": 0, "y": 0, "curve": "stepped"}, {"time": 1, "x": 20, "y": 10}]}}})",
       [](const Probe& p, int s) {
         // Translation adds to the resting x of 10: the last key gives 10 + 20 = 30, and until
         // then the held 0 leaves it at 10.
         const Vec2 want[] = {{10, 0}, {10, 0}, {30, 10}};
         Near(p.Arm(), want[s], "translate", s);
       }},
      {"scale, bezier ease-in: the root's scale carries the arm",
       R"({"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1, "curve": [0.42, 0, 1, 1]}, {"time": 1, "x": 3, "y": 1}]}}})",
       [easeInAtHalf](const Probe& p, int s) {
         const float want[] = {10, 10 * (1 + 2 * easeInAtHalf), 30};
         Near(p.Arm(), {want[s], 0}, "scale", s);
       }},
      {"color, linear",
       R"({"slots": {"hand": {"color": [{"time": 0, "color": "#FFFFFF"}, {"time": 1, "color": "#0000FF00"}]}}})",
       [](const Probe& p, int s) {
         // Alpha comes last in the hex form and is 1 when left out, so the clip runs from opaque
         // white to transparent blue.
         const Color want[] = {{1, 1, 1, 1}, {0.5f, 0.5f, 1, 0.5f}, {0, 0, 1, 0}};
         EXPECT_NEAR(p.Hand().color.r, want[s].r, 1e-3f) << "color step " << s;
         EXPECT_NEAR(p.Hand().color.b, want[s].b, 1e-3f) << "color step " << s;
         EXPECT_NEAR(p.Hand().color.a, want[s].a, 1e-3f) << "color step " << s;
       }},
      {"attachment: switches at its keys, null hides",
       R"({"slots": {"hand": {"attachment": [{"time": 0, "name": "blue"}, {"time": 0.6, "name": "red"}, {"time": 1, "name": null}]}}})",
       [](const Probe& p, int s) {
         // At 0.5 the key at 0.6 has not been reached, so blue still shows. Blue also differs from
         // the slot's own red, which proves that the key at time 0 applies.
         const char* want[] = {"blue", "blue", "none"};
         EXPECT_EQ(p.HandShows(), want[s]) << "attachment step " << s;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto doc = TwoBones();
    doc["animations"]["clip"] = nlohmann::ordered_json::parse(c.animation);
    auto data = Load(doc);
    // The clips state no duration, so it has to come from their last key, which is at 1.
    ASSERT_FLOAT_EQ(data->FindAnimation("clip")->duration, 1);
    Skeleton skeleton(data);
    AnimationState state(data);
    state.SetAnimation(0, "clip", LoopMode::Once);
    for (int step = 0; step < 3; ++step) {
      // Update takes a time difference, not a position: 0, 0.5 and 0.5 land on 0, 0.5 and 1.
      state.Update(step == 0 ? 0 : 0.5f);
      // Apply sets the pose and UpdateWorldTransform carries it into the bone matrices, so the
      // check must come after both.
      state.Apply(skeleton);
      skeleton.UpdateWorldTransform();
      c.check(Probe{skeleton}, step);
    }
  }
}

TEST(SkeletonPose, ACrossFadeBlendsTheOutgoingPoseIntoTheNewOne) {
  auto doc = TwoBones();
  // A single key holds its value for the whole clip, so any movement seen comes from the fade. The
  // duration of 2 keeps the clips from ending within it.
  doc["animations"]["left"] = nlohmann::ordered_json::parse(R"({"bones": {"arm": {"translate": [{"time": 0, "x": -20}]}}, "duration": 2})");
  doc["animations"]["up"] = nlohmann::ordered_json::parse(R"({"bones": {"arm": {"translate": [{"time": 0, "y": 20}]}}, "duration": 2})");
  doc["mix"] = {{"default", 0.4}};
  auto data = Load(doc);
  Skeleton skeleton(data);
  AnimationState state(data);
  state.SetAnimation(0, "left", LoopMode::Loop);
  state.Update(0.1f);
  state.Apply(skeleton);
  state.SetAnimation(0, "up", LoopMode::Loop);
  // The steps add up to 0.4, the default mix time set above, so the old clip should have no weight
  // left.
  for (float t : {0.0f, 0.2f, 0.2f}) {  // 0, halfway, done
    state.Update(t);
    state.Apply(skeleton);
    skeleton.UpdateWorldTransform();
  }
  Near(skeleton.boneWorld(1).Apply({0, 0}), {10, 20}, "after the fade", 2);
  state.SetAnimation(0, "left", LoopMode::Loop);
  state.Update(0.2f);
  state.Apply(skeleton);
  skeleton.UpdateWorldTransform();
  // At 0.2 of 0.4 the arm is midway between (10, 20) and (-10, 0), which is (0, 10).
  Near(skeleton.boneWorld(1).Apply({0, 0}), {0, 10}, "halfway back", 1);
}

}  // namespace
