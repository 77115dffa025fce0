// Counters stop at the ends of int, and damaged stored counters are put right at start
// with a log line: never a wrapped charm, a broken map or a silent first run.
#include "tests/data/content_fixture.h"

#include <climits>

namespace chatgame {
namespace {

class StoredCountersTest : public testing_support::ContentFixture {};

// Gains stop at INT_MAX and spending stops at 0: INT_MAX - 5 plus 20 would be 15 past the end of
// int, and 0 - 150 stays 0 instead of becoming a debt.
TEST_F(StoredCountersTest, CountersSaturateAtTheirLimits) {
  GameManager* manager = Manager();
  struct Case {
    const char* what;
    int charm;
    std::function<void(GameManager*)> act;
    int expected;
  } cases[] = {
      {"INT_MAX + 10", INT_MAX, [](GameManager* m) { m->GainCoin(10); }, INT_MAX},
      {"INT_MAX - 5 + a daily 20", INT_MAX - 5, [](GameManager* m) { m->ClaimDailyReward(0); }, INT_MAX},
      {"INT_MIN - price", INT_MIN, [](GameManager* m) { m->SpendCoin(150); }, 0},
      {"0 - price", 0, [](GameManager* m) { m->SpendCoin(150); }, 0},
  };
  for (const Case& c : cases) {
    manager->SetCharm(c.charm);
    c.act(manager);
    EXPECT_EQ(manager->Charm(), c.expected) << c.what;
  }
  // One more would overflow int. Claiming day index 0 makes the count 1 instead, and the reward
  // index must not come out negative.
  manager->SetCheckInCount(INT_MAX);
  manager->ClaimDailyReward(0);
  EXPECT_EQ(manager->CheckInCount(), 1);  // a damaged count goes on from the day claimed
  EXPECT_GE(manager->GetCurrentDailyRewardIdx(), 0);
  // Unlocking from beyond the end comes back to 8, the highest progress accepted here.
  manager->SetCurrentProgress(INT_MAX);
  manager->UnlockNewLevel();
  EXPECT_EQ(manager->CurrentProgress(), 8);
}

// Each case writes its values and then has a new manager read them, since the repair happens when
// a manager starts. What can be recovered is kept: "5" gives 5 and 3.7 is cut to 3. Unreadable
// text gives 1 for progress and 0 for charm, and numbers out of range go to the nearer limit.
TEST_F(StoredCountersTest, DamagedCountersArePutRightAtStartWithALogLine) {
  using Setter = std::function<void(engine::SettingsStore&)>;
  struct Case {
    const char* what;
    Setter stored;
    int progress;
    int charm;
    const char* logged;  // nullptr: no error line
  } cases[] = {
      {"a new install", [](auto&) {}, 1, 100, nullptr},
      {"progress lost, charm kept", [](auto& s) { s.SetInt("Charm", 40); }, 1, 40, nullptr},
      {"progress -5", [](auto& s) { s.SetInt("CurrentProgress", -5); s.SetInt("Charm", 40); }, 1, 40, "-5 is outside 1 to 8"},
      {"progress 999999", [](auto& s) { s.SetInt("CurrentProgress", 999999); s.SetInt("Charm", 40); }, 8, 40, "999999 is outside"},
      {"progress as text", [](auto& s) { s.SetString("CurrentProgress", "abc"); s.SetInt("Charm", 40); }, 1, 40, "not a number"},
      {"progress as a number's text", [](auto& s) { s.SetString("CurrentProgress", "5"); s.SetInt("Charm", 40); }, 5, 40, "reads as 5"},
      {"progress as a float", [](auto& s) { s.SetFloat("CurrentProgress", 3.7f); s.SetInt("Charm", 40); }, 3, 40, "reads as 3"},
      {"charm as text", [](auto& s) { s.SetInt("CurrentProgress", 4); s.SetString("Charm", "lots"); }, 4, 0, "\"Charm\" is unreadable"},
      {"charm below 0", [](auto& s) { s.SetInt("CurrentProgress", 4); s.SetInt("Charm", -7); }, 4, 0, "\"Charm\" -7 is below 0"},
      {"check-ins below 0", [](auto& s) { s.SetInt("CurrentProgress", 4); s.SetInt("Charm", 9); s.SetInt("CheckInCount", -3); }, 4, 9, "\"CheckInCount\" -3"},
  };
  for (const Case& c : cases) {
    engine::Settings().DeleteAll();
    c.stored(engine::Settings());
    // Lines left from the previous case could satisfy or spoil the checks below.
    problems.clear();
    // The old manager has already read its values, so it must be gone before Manager() is called,
    // or this case's values would go unread. The frame after Destroy lets the removal finish.
    if (GameManager* old = GameManager::RegisteredInstance()) {
      engine::Destroy(old->gameObject());
      Step();
    }
    GameManager* manager = Manager();
    EXPECT_EQ(manager->CurrentProgress(), c.progress) << c.what;
    EXPECT_EQ(manager->Charm(), c.charm) << c.what;
    EXPECT_GE(manager->CheckInCount(), 0) << c.what;
    // Whatever was put right is stored as an int now.
    EXPECT_EQ(store().GetInt("CurrentProgress", -1), c.progress) << c.what;
    // Cases without an expected text must log no problem at all: missing progress is a normal
    // first run, not damage.
    if (c.logged) EXPECT_TRUE(Logged(problems, c.logged)) << c.what << ": " << testing::PrintToString(problems);
    else EXPECT_TRUE(problems.empty()) << c.what << ": " << testing::PrintToString(problems);
  }
}

}  // namespace
}  // namespace chatgame
