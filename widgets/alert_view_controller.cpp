#include "widgets/alert_view_controller.h"

#include "base/screenshot_recorder.h"
#include "base/view_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/ui/ui.h"

namespace chatgame {

namespace {

constexpr const char* kTemplate = "Prefabs/AlertViewController";

AlertViewController* buildFromTemplate() {
  engine::Transform* parent = ViewController::GetUICanvas();
  if (!parent) parent = engine::ui::CreateCanvas("AlertCanvas", 400);  // still visible without a UI canvas
  engine::GameObject* object = engine::prefabs::Instantiate(kTemplate, parent);
  if (!object) object = AlertViewController::BuildTemplate(parent);  // template not registered
  return object->GetComponentInChildren<AlertViewController>(true);
}

// Takes the callback out before running it, so a callback that asks a new question on
// the same alert keeps the callbacks it set.
void runOnce(std::function<void()>& callback) {
  std::function<void()> run = std::move(callback);
  callback = nullptr;
  if (run) run();
}

}  // namespace

AlertViewController* AlertViewController::ShowWithText(const std::string& str) {
  if (!m_Instance) {
    AlertViewController* alert = ViewManager::GetViewController<AlertViewController>();
    m_Instance = alert ? alert : buildFromTemplate();
  }
  AlertViewController* alert = m_Instance.get();
  alert->gameObject()->SetActive(true);
  if (alert->textText) alert->textText->SetText(str);
  alert->transform()->SetAsLastSibling();
  ScreenshotRecorder::Capture("AlertViewController");
  return alert;
}

void AlertViewController::OnClickYesBtn() {
  gameObject()->SetActive(false);
  runOnce(onClickYesCallback);
}

bool AlertViewController::OnBack() {
  OnClickNoBtn();
  return true;
}

void AlertViewController::OnClickNoBtn() {
  gameObject()->SetActive(false);
  runOnce(onClickNoCallback);
}

}  // namespace chatgame
