// The screens every scene carries. Scene builders call AddCommonScreens after their own
// screens, so ToastViewController::ShowWithText works in every scene. (The alert is built
// from its template on first use and needs nothing here.)
#pragma once

namespace engine {
class RectTransform;
}

namespace chatgame {

void AddCommonScreens(engine::RectTransform* canvas);

// The demo bot's driver for the alert (it answers before any screen below it is looked
// at, so the first RegisterScenes line calls this).
void RegisterCommonScreens();

}  // namespace chatgame
