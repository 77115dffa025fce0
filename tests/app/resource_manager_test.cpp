// ResourceManager over a small assets root of its own: three tiny sheets loaded in order,
// lookups by name, avatars from their files, and sheets that name rects outside their PNG.
#include "data/resource_manager.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "tests/base/picture_files.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temp_dir.h"

namespace chatgame {
namespace {

// Builds a complete small assets folder for each test and points the engine at it, so names, sizes
// and sheet order are known exactly.
class ResourceManagerTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    m_OldRoot = engine::assets::Root();
    engine::assets::SetRoot(m_Root.path());
    // Added before the manager is created, because the complaint about a bad rect is logged while
    // the sheets load and a test looks for it later.
    m_Listener = engine::log::AddListener([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    auto atlas = m_Root.path() / "Resources/Atlas";
    // The main sheet is 64 wide and the photo sheet 32, so a sprite's texture width tells which of
    // the two it came from.
    testing_pictures::WritePng(atlas / "main_atlas.png", 64, 32);
    testing_pictures::WriteFile(atlas / "main_atlas.json", R"({ "texture": "main_atlas.png", "sprites": [
        { "name": "ui_pill", "x": 0, "y": 0, "w": 32, "h": 16, "border": [8, 8, 8, 8] },
        { "name": "小雨", "x": 32, "y": 0, "w": 32, "h": 32 } ] })");
    testing_pictures::WritePng(atlas / "result_photos_atlas.png", 32, 32);
    testing_pictures::WriteFile(atlas / "result_photos_atlas.json", R"({ "texture": "result_photos_atlas.png", "sprites": [
        { "name": "小雨", "x": 0, "y": 0, "w": 16, "h": 16 },
        { "name": "合影解锁-海边", "x": 16, "y": 0, "w": 16, "h": 16 } ] })");
    // One rect reaches past the picture's edge.
    testing_pictures::WritePng(atlas / "avatar_atlas.png", 16, 16);
    // The bad rect runs from 8 to 8 + 16 = 24 in a picture 16 wide and high. It stands first, so a
    // loader that gave up there would lose "me" as well.
    testing_pictures::WriteFile(atlas / "avatar_atlas.json", R"({ "texture": "avatar_atlas.png", "sprites": [
        { "name": "too_big", "x": 8, "y": 8, "w": 16, "h": 16 },
        { "name": "me", "x": 0, "y": 0, "w": 8, "h": 8 } ] })");
    testing_pictures::WritePng(m_Root.path() / "StreamingAssets/Avatars/3.png", 12, 12);
    // Comes last: the sheets are loaded by the time AddComponent returns, so the files and the
    // root must be in place by then.
    manager = engine::GameObject::Create("ResourceManager")->AddComponent<ResourceManager>();
  }
  void TearDown() override {
    engine::log::RemoveListener(m_Listener);
    EngineFixture::TearDown();
    // The root is a setting of the whole process; left alone, it would name a folder that goes
    // away with this fixture.
    engine::assets::SetRoot(m_OldRoot);
  }
  // Both texts must be on the same line. Left out, b is empty and matches any line, so only a
  // counts.
  bool Logged(const std::string& a, const std::string& b = {}) const {
    for (auto& l : lines)
      if (l.find(a) != std::string::npos && l.find(b) != std::string::npos) return true;
    return false;
  }

  testing_support::TempDir m_Root;
  std::filesystem::path m_OldRoot;
  int m_Listener = 0;
  std::vector<std::string> lines;
  ResourceManager* manager = nullptr;
};

TEST_F(ResourceManagerTest, LoadsTheThreeSheetsInOrderAndTheEarlierSheetWins) {
  std::vector<std::string> names;
  for (auto& s : manager->sprites) names.push_back(s->name());
  // Sheets follow each other in load order and sprites keep their order within a sheet. The
  // doubled name is kept twice, and the refused rect leaves no entry.
  EXPECT_EQ(names, (std::vector<std::string>{"ui_pill", "小雨", "小雨", "合影解锁-海边", "me"}));
  auto rain = manager->GetSprite("小雨");
  ASSERT_NE(rain, nullptr);
  EXPECT_EQ(rain->texture()->width(), 64);  // from main_atlas, not result_photos_atlas
  EXPECT_EQ(rain->rect(), engine::Rect(32, 0, 32, 32));
  ASSERT_NE(manager->GetSprite("合影解锁-海边"), nullptr);
}

TEST_F(ResourceManagerTest, AMissingNameLogsIsNullAndGivesNothing) {
  // An empty name, an unknown one and one with a trailing space: names must match exactly, with
  // nothing trimmed.
  for (const char* name : {"", "Xiaoyu", "小雨 "}) {
    // Cleared each time, so a message from an earlier name cannot satisfy this one.
    lines.clear();
    EXPECT_EQ(manager->GetSprite(name), nullptr) << name;
    EXPECT_TRUE(Logged(std::string(name) + " is null")) << name;
  }
}

TEST_F(ResourceManagerTest, ARectOutsideItsPictureIsRefusedAndTheRestOfTheSheetLoads) {
  EXPECT_TRUE(Logged("avatar_atlas", "too_big"));
  EXPECT_EQ(manager->GetSprite("too_big"), nullptr);
  EXPECT_NE(manager->GetSprite("me"), nullptr);
}

TEST_F(ResourceManagerTest, AvatarsAreNewSpritesOfOnePictureNamedAfterTheirId) {
  auto first = manager->GetAvatar(3);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name(), "3");
  EXPECT_EQ(first->texture()->width(), 12);
  auto second = manager->GetAvatar(3);
  // Each call makes its own sprite, so callers must not compare avatars by pointer; the texture
  // beneath is shared.
  EXPECT_NE(second, first);
  EXPECT_EQ(second->texture(), first->texture());  // decoded once

  EXPECT_EQ(manager->GetAvatar(99), nullptr);
  EXPECT_TRUE(Logged("Avatars/99.png"));
  // A negative id gives null just like an id without a file, so callers have to check the result.
  EXPECT_EQ(manager->GetAvatar(-1), nullptr);
}

}  // namespace
}  // namespace chatgame
