// Broken skeleton files and calls: one error line naming the file and the item, the rest
// still loads and draws, nothing crashes.
#include "engine/skeleton/skeleton_drawing.h"
#include "engine/skeleton/skeleton_player.h"
#include "tests/engine/skeleton/skeleton_test_helpers.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace engine;
using Json = nlohmann::ordered_json;
using skeleton_test::LogCapture;
using skeleton_test::TwoBones;

// Poses the player and builds its mesh afresh on each call. A drawn attachment takes four
// vertices, so 8 vertices mean 2 attachments; an undamaged TwoBones file gives 2, one for each
// slot.
int QuadsDrawn(SkeletonPlayer& player) {
  SkeletonMesh mesh;
  BuildSkeletonMesh(player.Posed(), {}, Color::White(), mesh);
  return int(mesh.vertices.size() / 4);
}

struct Case {
  const char* label;
  std::function<std::string()> file;         // the file's text
  // The parts must sit together in a single error line; parts spread over two lines do not count.
  std::vector<std::string> error;            // parts of one error line (the file is added)
  int quads;                                 // attachments still drawn
  std::function<void(SkeletonPlayer&)> also;  // further checks
};

// Each call edits a fresh copy of the skeleton, so no damage leaks between cases, and returns text
// so that the edit goes through the parser as a file would.
std::string With(const std::function<void(Json&)>& edit) {
  Json doc = TwoBones();
  edit(doc);
  return doc.dump();
}

TEST(SkeletonBadInput, EachProblemIsLoggedWithFileAndItemAndTheRestStillDraws) {
  const Case cases[] = {
      {"not JSON", [] { return std::string("{ \"bones\": [ "); }, {"not a JSON object"}, 0,
       [](SkeletonPlayer& p) { EXPECT_TRUE(p.data().bones.empty()); }},
      {"a parent that does not exist",
       [] { return With([](Json& d) { d["bones"][1]["parent"] = "ghost"; }); }, {"bone \"arm\"", "\"ghost\""}, 2,
       [](SkeletonPlayer& p) { EXPECT_EQ(p.data().bones[size_t(p.data().FindBone("arm"))].parent, -1); }},
      {"parents in a cycle",
       [] {
         // arm already names root as its parent, so this one edit closes the loop.
         return With([](Json& d) {
           d["bones"][0]["parent"] = "arm";  // root → arm → root
         });
       },
       {"cycle", "root -> arm -> root"}, 2,
       [](SkeletonPlayer& p) {
         // A failed ASSERT leaves only this lambda, which guards the indexing below; the log and
         // quad checks of the case still run.
         ASSERT_EQ(p.data().bones.size(), 2u);
         EXPECT_EQ(p.data().bones[0].name, "root");  // cut at root: parents come first again
         EXPECT_EQ(p.data().bones[1].parent, 0);
       }},
      {"a timeline on a missing bone",
       [] {
         return With([](Json& d) {
           d["animations"]["wave"] = Json::parse(R"({"bones": {"ghost": {"rotate": [{"time": 0, "angle": 5}]},
                                                              "arm": {"translate": [{"time": 0, "y": 5}]}}})");
         });
       },
       {"animation \"wave\"", "bone \"ghost\""}, 2,
       [](SkeletonPlayer& p) {
         // The clip lifts arm by 5 from its resting place (10, 0) while root stays put, so the
         // world y is 5.
         p.SetAnimationName("wave");
         EXPECT_NEAR(p.Posed().boneWorld(1).Apply({0, 0}).y, 5, 1e-4f);  // the good timeline plays
       }},
      {"a timeline on a missing slot",
       [] {
         return With([](Json& d) {
           d["animations"]["fade"] = Json::parse(R"({"slots": {"ghost": {"color": [{"time": 0, "color": "#FFFFFF00"}]}}})");
         });
       },
       {"animation \"fade\"", "slot \"ghost\""}, 2, nullptr},
      {"an attachment missing from the sheets",
       [] { return With([](Json& d) { d["attachments"]["body"]["blue"]["sprite"] = "nope"; }); },
       {"slot \"body\"", "sprite \"nope\""}, 1, nullptr},
      {"an unknown attachment named by a slot", [] { return With([](Json& d) { d["slots"][1]["attachment"] = "green"; }); },
       {"slot \"hand\"", "\"green\""}, 1, nullptr},
      {"an animation name the skeleton does not have", [] { return With([](Json&) {}); }, {"no animation \"dance\""}, 2,
       [](SkeletonPlayer& p) {
         p.SetAnimationName("dance");
         EXPECT_EQ(p.animationName(), "");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // One capture per case, made before parsing, so an error from an earlier case cannot satisfy
    // this one.
    LogCapture log;
    SkeletonPlayer player;
    player.SetData(SkeletonJson::Parse(c.file(), "Skeletons/broken.json", skeleton_test::Sprites()));
    // This comes before the log check because some errors appear only on use: "dance" is not asked
    // for until this callback runs.
    if (c.also) c.also(player);
    auto parts = c.error;
    parts.push_back("Skeletons/broken.json");
    EXPECT_TRUE(log.Has(parts)) << log.All();
    // The count shows how far the damage spreads: a missing sprite on body still leaves the hand's
    // quad, so 1 instead of 2.
    EXPECT_EQ(QuadsDrawn(player), c.quads);
    player.Update(0.5f);  // playing on is safe
  }
}

TEST(SkeletonBadInput, AMissingResourceIsAnEmptySkeletonThatDrawsNothing) {
  LogCapture log;
  SkeletonPlayer player;
  player.SetData(SkeletonJson::LoadResource("Skeletons/not_there"));
  // Checked before an animation is named, so the line has to come from the loading itself.
  EXPECT_TRUE(log.Has({"Skeletons/not_there"})) << log.All();
  player.SetAnimationName("idle");
  player.Update(1);
  EXPECT_EQ(QuadsDrawn(player), 0);
  EXPECT_EQ(player.Bounds(), Rect());
}

}  // namespace
