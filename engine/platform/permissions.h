// Run-time permissions the player grants (the microphone). On a phone the system asks;
// on the desktop there is nobody to ask, so a stand-in answers with what it was told
// (granted unless a test says otherwise).
//
//   if (!engine::permissions::HasUserAuthorized(engine::Permission::Microphone))
//     engine::permissions::RequestUserPermission(engine::Permission::Microphone,
//                                                [](bool granted) { ... });  // main thread
#pragma once

#include <functional>

namespace engine {

enum class Permission { Microphone };

namespace permissions {

bool HasUserAuthorized(Permission permission);
// Asks; `answer` runs on the main thread once the player has answered (the desktop
// stand-in answers at the end of the current frame).
void RequestUserPermission(Permission permission, std::function<void(bool granted)> answer);

// Desktop stand-in: whether the permission is held now, and what a request answers.
void SetDesktopAnswer(Permission permission, bool granted, bool grantedNow);

}  // namespace permissions
}  // namespace engine
