// The process-wide slot holding the Java backend, and the platform's default choice.
#include "sdk/pelagor_java_backend.h"

#include "engine/core/log.h"
#include "sdk/pelagor_desktop_backend.h"
#if defined(__ANDROID__)
#include "sdk/jni/pelagor_jni_backend.h"
#endif

namespace chatgame {
namespace {

// Built on the first call, so it exists whenever it is first needed; returned by reference because
// both Current and Exchange replace the pointer itself.
std::unique_ptr<PelagorJavaBackend>& slot() {
  static std::unique_ptr<PelagorJavaBackend> backend;
  return backend;
}

std::unique_ptr<PelagorJavaBackend> makeDefaultBackend() {
#if defined(__ANDROID__)
  if (auto jni = PelagorJniBackend::CreateFromOnLoad()) return jni;
  engine::log::Error("Pelagor: no Java VM loaded the game; ads and analytics fall back to the desktop stand-in");
#endif
  return std::make_unique<PelagorDesktopBackend>();
}

}  // namespace

PelagorJavaBackend& PelagorJavaBackend::Current() {
  auto& backend = slot();
  // Also refills the slot after Exchange put null there. The returned reference dies with the
  // backend, so it must not be kept across a swap.
  if (!backend) backend = makeDefaultBackend();
  return *backend;
}

std::unique_ptr<PelagorJavaBackend> PelagorJavaBackend::Exchange(std::unique_ptr<PelagorJavaBackend> backend) {
  // Moving out leaves the slot null and hands the old backend to the caller, who decides when it
  // is destroyed.
  auto old = std::move(slot());
  slot() = std::move(backend);
  return old;
}

}  // namespace chatgame
