// The game's side of the SDK's listener interface ("com.pelagor.common.AndroidListener"):
// every onCallbackAdToMoxel goes to the installed receiveAdAction, on the caller's thread.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace chatgame {

class ListenerAdapter {
 public:
  using ReceiveAdAction = std::function<void(int flag, int code, const std::string& errorMsg)>;

  // The SDK's callback. Safe from any thread, also while the action is being replaced.
  // A null errorMsg arrives as an empty string. Without an action the call is dropped.
  void onCallbackAdToMoxel(int flag, int code, const std::string& errorMsg);

  // Replaces the action (an empty one drops later calls).
  void SetReceiveAdAction(ReceiveAdAction action);
  bool HasReceiveAdAction() const;

 private:
  mutable std::mutex m_Mutex;
  // Shared so a call in flight keeps the action it started with alive.
  std::shared_ptr<const ReceiveAdAction> receiveAdAction;
};

}  // namespace chatgame
