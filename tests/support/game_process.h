// The built game as a child process, for tests of what only a whole process shows:
// signals, exit codes, two instances on one data folder.
//
//   testing_support::GameProcess game({.args = {"--headless", "--data-dir", dir}});
//   game.WaitForFile(dir / "settings.db");
//   game.Signal(SIGTERM);
//   EXPECT_EQ(game.Wait(), 143);
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace testing_support {

class GameProcess {
 public:
  struct Options {
    std::vector<std::string> args{};
    std::filesystem::path log{};             // stdout and stderr; empty: discarded
    std::vector<std::string> environment{};  // "NAME=value", or "NAME" to unset
    std::filesystem::path workingDir{};      // empty: this process's
  };
  // Starts <build>/chatgame.
  explicit GameProcess(Options options);
  ~GameProcess();  // kills a child still running
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  bool started() const { return m_Pid > 0; }
  void Signal(int sig);
  // The exit code (128 + signal for a child killed by one), or -1 when it did not end in
  // time (it is then killed).
  int Wait(std::chrono::seconds timeout = std::chrono::seconds(60));
  // Waits until `file` exists; false when the child ended first or time ran out.
  bool WaitForFile(const std::filesystem::path& file, std::chrono::seconds timeout = std::chrono::seconds(60));
  bool running();

  static std::string Binary();

 private:
  pid_t m_Pid = -1;
  int m_Status = -1;
  bool m_Ended = false;
};

// Reads a whole file ("" when missing).
std::string ReadFile(const std::filesystem::path& file);

}  // namespace testing_support
