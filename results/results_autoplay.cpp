// The bot on the win and lose screens, tapping through the real input like a player.
#include "results/results_autoplay.h"

#include "base/autoplay.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "results/lose_view_controller.h"
#include "results/win_view_controller.h"
#include "widgets/simulated_ad_view.h"

namespace chatgame {

namespace {

// A player looks at a result for a moment before choosing.
constexpr double kLookSeconds = 1.5;
constexpr double kVideoChance = 0.35;

engine::GameObject* visibleChild(engine::Component* screen, std::string_view path) {
  engine::Transform* found = screen->transform()->Find(path);
  return found && found->gameObject()->activeInHierarchy() ? found->gameObject() : nullptr;
}

// What the bot remembers about the result screen in front of it.
struct Seen {
  int screenId = 0;
  double since = 0;
  bool decided = false;
  bool wantsVideo = false;
  bool triedVideo = false;
};

// True once the screen has been looked at long enough; a new screen starts a new look.
bool lookedAt(Seen& seen, const engine::Component* screen) {
  if (seen.screenId != screen->GetInstanceID()) seen = Seen{screen->GetInstanceID(), engine::Time::timeAsDouble()};
  return engine::Time::timeAsDouble() - seen.since >= kLookSeconds;
}

void driveWin(Autoplay::Context& bot, WinViewController& win, Seen& seen) {
  if (win.isLeaving() || !lookedAt(seen, &win)) return;
  for (const char* path : {"Card/RewardLayout/PostClaim/PostContinueBtn", "Card/AlternativeLayout/AltPostClaim/AltPostContinueBtn"}) {
    if (auto* next = visibleChild(&win, path)) {
      bot.Tap(next);
      return;
    }
  }
  if (!seen.decided) {
    seen.decided = true;
    seen.wantsVideo = bot.adsSimulated() && bot.Chance(kVideoChance);
  }
  bool wantsVideo = seen.wantsVideo && !seen.triedVideo;
  if (auto* video = visibleChild(&win, "Card/RewardLayout/PreClaim/AdBtn")) {
    if (wantsVideo) {
      seen.triedVideo = bot.Tap(video);
    } else if (auto* plain = visibleChild(&win, "Card/RewardLayout/PreClaim/ContinueBtn")) {
      bot.Tap(plain);
    }
    return;
  }
  if (wantsVideo) {
    if (auto* claim = visibleChild(&win, "Card/AlternativeLayout/AltPreClaim/AlternativeAdBtn")) {
      seen.triedVideo = bot.Tap(claim);
      return;
    }
  }
  // The unlock's continue appears when its countdown ends.
  if (auto* next = visibleChild(&win, "Card/AlternativeLayout/AltPreClaim/AContinueBtn")) bot.Tap(next);
}

void driveLose(Autoplay::Context& bot, LoseViewController& lose, Seen& seen) {
  if (lose.isLeaving() || !lookedAt(seen, &lose)) return;
  if (auto* next = visibleChild(&lose, "Card/ContinueBtn")) bot.Tap(next);
}

}  // namespace

void RegisterResultsAutoplay() {
  Autoplay::Register("results", [seen = Seen{}](Autoplay::Context& bot) mutable {
    // A simulated ad plays out (or closes) by itself: wait for it to end, then look at
    // the screen again before choosing.
    if (engine::FindObjectOfTypeCached<SimulatedAdView>()) {
      seen.since = engine::Time::timeAsDouble();
      return;
    }
    if (auto* win = engine::FindObjectOfTypeCached<WinViewController>()) return driveWin(bot, *win, seen);
    if (auto* lose = engine::FindObjectOfTypeCached<LoseViewController>()) return driveLose(bot, *lose, seen);
  });
}

}  // namespace chatgame
