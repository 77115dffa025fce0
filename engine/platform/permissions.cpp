// Desktop stand-in of the system's permission prompts.
#include "engine/platform/permissions.h"

#include "engine/core/main_thread.h"

#include <map>

namespace engine::permissions {
namespace {

struct Answer {
  bool held = true;
  bool onRequest = true;
};
std::map<Permission, Answer> g_Answers;

}  // namespace

// A permission nobody has set gets a default entry here and so reads as held.
bool HasUserAuthorized(Permission permission) { return g_Answers[permission].held; }

void RequestUserPermission(Permission permission, std::function<void(bool granted)> answer) {
  Answer& a = g_Answers[permission];
  // Once held, a permission stays held; a refusal leaves it open to a later request.
  a.held = a.held || a.onRequest;
  bool granted = a.held;
  main_thread::Post([answer = std::move(answer), granted] {
    if (answer) answer(granted);
  });
}

void SetDesktopAnswer(Permission permission, bool granted, bool grantedNow) {
  // The members go in as held, then onRequest, the reverse of the parameters.
  g_Answers[permission] = Answer{grantedNow, granted};
}

}  // namespace engine::permissions
