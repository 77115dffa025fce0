// The screens every scene carries. Scene builders call AddCommonScreens after their own
// screens, so ToastViewController::ShowWithText works in every scene. (The alert is built
// from its template on first use and needs nothing here.)
#pragma once

namespace engine {
class RectTransform;
}

namespace chatgame {

void AddCommonScreens(engine::RectTransform* canvas);

}  // namespace chatgame
