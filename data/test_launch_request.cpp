/*
 * Keeps one optional launch request in a function-local static, handed out by reference.
 */
#include "data/test_launch_request.h"

namespace chatgame {

std::optional<TestLaunchRequest>& PendingTestLaunch() {
  static std::optional<TestLaunchRequest> pending;
  return pending;
}

}  // namespace chatgame
