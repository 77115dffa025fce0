// Passes the SDK's listener calls on to the installed action, from whichever thread calls.
#include "sdk/listener_adapter.h"

#include "engine/core/log.h"

namespace chatgame {

void ListenerAdapter::onCallbackAdToMoxel(int flag, int code, const std::string& errorMsg) {
  std::shared_ptr<const ReceiveAdAction> action;
  {
    std::lock_guard lock(m_Mutex);
    action = receiveAdAction;
  }
  // Run outside the lock: the action may take its time or replace itself.
  if (!action) {
    engine::log::Warning("Pelagor: SDK callback (flag {}, code {}) arrived before the SDK was initialised; dropped",
                         flag, code);
    return;
  }
  (*action)(flag, code, errorMsg);
}

void ListenerAdapter::SetReceiveAdAction(ReceiveAdAction action) {
  auto shared = action ? std::make_shared<const ReceiveAdAction>(std::move(action)) : nullptr;
  std::lock_guard lock(m_Mutex);
  receiveAdAction = std::move(shared);
}

bool ListenerAdapter::HasReceiveAdAction() const {
  std::lock_guard lock(m_Mutex);
  return receiveAdAction != nullptr;
}

}  // namespace chatgame
