// Names of the ad events, for log lines.
#include "sdk/pelagor_constants.h"

namespace chatgame {

// Gives an ad event its enumerator's name for log lines, with the number as a fallback.
std::string PelagorConstants::AdEventName(AdEvent adEvent) {
  switch (adEvent) {
    case AdEvent::AdEventLoadFail: return "AdEventLoadFail";
    case AdEvent::AdEventClose: return "AdEventClose";
    case AdEvent::AdEventClick: return "AdEventClick";
    case AdEvent::AdEventLoaded: return "AdEventLoaded";
    case AdEvent::AdEventShowSuccess: return "AdEventShowSuccess";
    case AdEvent::AdEventShowFail: return "AdEventShowFail";
    case AdEvent::AdEventPurchase: return "AdEventPurchase";
  }
  // Reached when a number without an enumerator was cast to AdEvent: 1 gives "AdEvent(1)".
  return "AdEvent(" + std::to_string(static_cast<int>(adEvent)) + ")";
}

}  // namespace chatgame
