// The personality test to run next: written by GameManager::PlayTest before the test
// scene loads, read by the test driver when that scene starts.
#pragma once

#include <optional>
#include <string>

namespace chatgame {

struct TestLaunchRequest {
  std::string id;
  bool isFirstTimePlay = false;
};

// Empty until a test is launched.
std::optional<TestLaunchRequest>& PendingTestLaunch();

}  // namespace chatgame
