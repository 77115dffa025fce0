/*
 * Puts the toast screen on the canvas a scene passes in.
 */
#include "app/common_screens.h"

#include "app/toast_view_controller.h"

namespace chatgame {

void AddCommonScreens(engine::RectTransform* canvas) { ToastViewController::Build(canvas); }

}  // namespace chatgame
