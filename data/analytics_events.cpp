/*
 * Forwards each event, with its attributes unchanged, to the analytics SDK.
 */
#include "data/analytics_events.h"

#include "sdk/pelagor_analytics.h"

namespace chatgame {

void SendAnalyticsEvent(const std::string& eventId, const std::map<std::string, std::string>& attributes) {
  PelagorAnalytics::Event(eventId, attributes);
}

}  // namespace chatgame
