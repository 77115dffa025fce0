// Adding to the stored lists of owned things: once only, and never over a value that
// could not be read.
#include "data/stored_list.h"
#include "engine/core/log.h"
#include "engine/storage/settings_store.h"

#include <gtest/gtest.h>

#include <string>

namespace chatgame {
namespace {

using stored_list::AddResult;

// The settings store is one global, so each test gets its own in-memory store, and TearDown takes
// it away again so that nothing carries over to the next test.
class StoredListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::SetConsoleEnabled(false);
    engine::SetSettings(engine::SettingsStore::OpenInMemory());
  }
  void TearDown() override { engine::SetSettings(nullptr); }
  engine::SettingsStore& store() { return engine::Settings(); }
};

TEST_F(StoredListTest, AddsOnceAndLeavesAnUnreadableValueAsItIs) {
  struct Case {
    const char* stored;  // null: no key
    int add;
    AddResult result;
    const char* after;
  };
  const Case cases[] = {
      {nullptr, 0, AddResult::Added, "[0]"},
      {"[0,3]", 12, AddResult::Added, "[0,3,12]"},
      {"[0,3]", 3, AddResult::AlreadyThere, "[0,3]"},
      {"[0,\"x\",3]", 3, AddResult::AlreadyThere, "[0,\"x\",3]"},  // nothing written, the odd entry kept
      {"{broken", 0, AddResult::Unreadable, "{broken"},
      {"7", 2, AddResult::Unreadable, "7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "absent");
    // AddOnce works from what the key already holds, so each row starts from an empty store, and a
    // null row really has no key.
    store().DeleteAll();
    if (c.stored) store().SetString("Avatars", c.stored);
    EXPECT_EQ(stored_list::AddOnce("Avatars", c.add), c.result);
    // The stored text itself is compared, which also shows that a refused add did not rewrite it
    // in another form.
    EXPECT_EQ(store().GetString("Avatars"), c.after);
  }
}

TEST_F(StoredListTest, SettingAsideKeepsEveryUnreadableValueBeforeTheListStartsAfresh) {
  store().SetString("Photos", "[\"朵朵与我\"");  // cut short
  EXPECT_EQ(stored_list::AddOnceSettingAside<std::string>("Photos", "全家福"), AddResult::Added);
  EXPECT_EQ(store().GetString("Photos"), "[\"全家福\"]");
  EXPECT_EQ(store().GetString("Photos.unreadable"), "[\"朵朵与我\"");
  // The second bad value goes after the first with a line break between them, so setting aside
  // twice loses neither.
  store().SetString("Photos", "oops");
  EXPECT_EQ(stored_list::AddOnceSettingAside<std::string>("Photos", "陆川与我"), AddResult::Added);
  EXPECT_EQ(store().GetString("Photos.unreadable"), "[\"朵朵与我\"\noops");
}

}  // namespace
}  // namespace chatgame
