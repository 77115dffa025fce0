// The player's data folder: found by the XDG base directory rules, and held by one
// process at a time.
#include "engine/platform/instance_lock.h"
#include "engine/platform/platform.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace {

using engine::platform::InstanceLock;

// Sets (or, with nullopt, unsets) an environment variable for the scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : m_Name(name) {
    if (const char* old = std::getenv(name)) m_Old = old;
    if (value) ::setenv(name, value->c_str(), 1);
    else ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (m_Old) ::setenv(m_Name, m_Old->c_str(), 1);
    else ::unsetenv(m_Name);
  }

 private:
  const char* m_Name;
  std::optional<std::string> m_Old;
};

TEST(DataFolder, FollowsTheXdgRulesAndIsNeverTheCurrentFolder) {
  engine::platform::AppDescription app;
  app.name = "mygame";
  engine::platform::SetAppDescription(app);
  struct Case {
    std::optional<std::string> xdg, home;
    std::string expected;
  } cases[] = {
      {"/x/data", "/home/p", "/x/data/mygame"},
      {std::nullopt, "/home/p", "/home/p/.local/share/mygame"},
      {"", "/home/p", "/home/p/.local/share/mygame"},          // empty counts as unset
      {"relative/dir", "/home/p", "/home/p/.local/share/mygame"},  // relative is ignored
      {"/x/data", std::nullopt, "/x/data/mygame"},
      {std::nullopt, std::nullopt, ""},  // nowhere to keep progress: none
      {std::nullopt, "", ""},
  };
  for (const Case& c : cases) {
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(engine::platform::DefaultPersistentDataPath().string(), c.expected)
        << (c.xdg ? *c.xdg : "(unset)") << " / " << (c.home ? *c.home : "(unset)");
  }
  engine::platform::SetAppDescription({});
}

TEST(DataFolder, OneProcessHoldsTheFolderAtATime) {
  testing_support::TempDir dir;
  InstanceLock first = InstanceLock::Acquire(dir.path());
  ASSERT_EQ(first.state(), InstanceLock::State::Held);
  std::ifstream pid(dir.path() / InstanceLock::kFileName);
  std::string written;
  std::getline(pid, written);
  EXPECT_EQ(written, std::to_string(::getpid()));

  // A second holder (another open of the file, as another process makes) is refused.
  EXPECT_EQ(InstanceLock::Acquire(dir.path()).state(), InstanceLock::State::HeldElsewhere);
  InstanceLock moved = std::move(first);  // moving keeps the hold
  EXPECT_EQ(InstanceLock::Acquire(dir.path()).state(), InstanceLock::State::HeldElsewhere);
  moved.Release();
  EXPECT_EQ(InstanceLock::Acquire(dir.path()).state(), InstanceLock::State::Held);
}

TEST(DataFolder, AFolderThatCannotBeMadeGivesNoLockAndNoCrash) {
  testing_support::TempDir dir;
  std::ofstream(dir.path() / "a-file") << "x";
  InstanceLock lock = InstanceLock::Acquire(dir.path() / "a-file" / "data");  // under a file
  EXPECT_EQ(lock.state(), InstanceLock::State::Unavailable);
  EXPECT_FALSE(lock.error().empty());
}

}  // namespace
