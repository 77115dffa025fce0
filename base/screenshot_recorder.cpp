/*
 * Turns capture requests into numbered PNG files at the end of a frame. Capture only queues a
 * label with its due frame and the current scene load serial; saveDue later drops, keeps or saves
 * each entry. Start subscribes to shown screens and scene loads so that both feed Capture, and
 * Stop undoes this. They share one Recorder, whose active flag decides whether requests are
 * accepted and processed.
 */
#include "base/screenshot_recorder.h"

#include "base/class_name.h"
#include "base/view_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/display.h"

#include <typeinfo>
#include <vector>

#include <fmt/format.h>

namespace chatgame {

namespace {

struct Pending {
  std::string label;
  int dueFrame = 0;
  int sceneSerial = 0;
};

struct Recorder {
  bool active = false;
  // Survives Stop, so a second Start does not register the systems again.
  bool systemsAdded = false;
  std::filesystem::path folder;
  int saved = 0;
  std::vector<Pending> pending;
  int shownSubscription = 0;
  int loadedSubscription = 0;
};

Recorder& recorder() {
  static Recorder r;
  return r;
}

std::string fileNameOf(const std::string& label) {
  std::string out;
  // Read as unsigned so that UTF-8 bytes compare as 0x80 and above; "first reply buttons" becomes
  // "first_reply_buttons".
  for (unsigned char c : label) {
    bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                c == '-' || c >= 0x80;  // UTF-8 names (Chinese labels) are fine on disk
    out += keep ? char(c) : '_';
  }
  return out.empty() ? std::string("screen") : out;
}

void saveDue() {
  Recorder& r = recorder();
  if (!r.active || r.pending.empty()) return;
  int frame = engine::Time::frameCount();
  int serial = engine::SceneManager::loadSerial();
  std::vector<Pending> due;
  // The serial is tested before the due frame, so an entry from an earlier scene load goes even if
  // it is due now. Entries due together keep their queue order, and so their numbering.
  std::erase_if(r.pending, [&](const Pending& p) {
    if (p.sceneSerial != serial) return true;  // its scene is gone: the picture would lie
    if (p.dueFrame > frame) return false;
    due.push_back(p);
    return true;
  });
  for (const Pending& p : due) {
    // The number advances only on success: after 4 saved pictures the next is "005_", and a failed
    // save leaves 005 for the one after it.
    auto file = r.folder / fmt::format("{:03}_{}.png", r.saved + 1, fileNameOf(p.label));
    if (engine::render::Display::SaveScreenshot(file)) ++r.saved;
    else engine::log::Error("Screenshot not saved: {}", file.string());
  }
}

// Systems stay registered for the run and do nothing while the recorder is off (removing
// a system from inside a phase would skip the one after it).
void addSystemsOnce() {
  Recorder& r = recorder();
  if (r.systemsAdded) return;
  r.systemsAdded = true;
  auto& engine = engine::Engine::Instance();
  engine.AddSystem(engine::FramePhase::EndOfFrame, "screenshot-recorder", saveDue);
  engine.AddSystem(engine::FramePhase::Shutdown, "screenshot-recorder-stop", [] { ScreenshotRecorder::Stop(); });
}

}  // namespace

void ScreenshotRecorder::Start(const std::filesystem::path& folder) {
  // Clears the subscriptions and queue of a running recording first; if the folder then cannot be
  // made, the recorder stays off.
  Stop();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    engine::log::Error("Screenshots folder {} cannot be made: {}", folder.string(), ec.message());
    return;
  }
  Recorder& r = recorder();
  r.active = true;
  r.folder = folder;
  r.saved = 0;
  addSystemsOnce();
  r.shownSubscription = ViewManager::ScreenShown().Subscribe(
      [](ViewController* view) { Capture(view ? DemangledClassName(typeid(*view)) : std::string("screen")); });
  r.loadedSubscription = engine::SceneManager::sceneLoaded().Subscribe(
      [](int) { Capture(engine::SceneManager::GetActiveScene().name()); });
  engine::log::Info("Saving screenshots to {}", folder.string());
  Capture(engine::SceneManager::GetActiveScene().name());
}

void ScreenshotRecorder::Stop() {
  Recorder& r = recorder();
  if (!r.active) return;
  // The saved count is left alone, so savedCount still answers until the next successful Start
  // resets it.
  r.active = false;
  r.pending.clear();
  ViewManager::ScreenShown().Unsubscribe(r.shownSubscription);
  engine::SceneManager::sceneLoaded().Unsubscribe(r.loadedSubscription);
}

bool ScreenshotRecorder::active() { return recorder().active; }

int ScreenshotRecorder::savedCount() { return recorder().saved; }

void ScreenshotRecorder::Capture(const std::string& label, int settleFrames) {
  Recorder& r = recorder();
  if (!r.active) return;
  // Asked at frame 100 with 45 settle frames, the picture is due at 145; a negative wait counts as
  // 0.
  r.pending.push_back({label, engine::Time::frameCount() + std::max(0, settleFrames), engine::SceneManager::loadSerial()});
}

}  // namespace chatgame
