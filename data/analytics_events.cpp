#include "data/analytics_events.h"

#include "engine/core/log.h"

#include <nlohmann/json.hpp>

namespace chatgame {

void SendAnalyticsEvent(const std::string& eventId, const std::map<std::string, std::string>& attributes) {
  // Until the publisher bridge is in, the event is only written to the log.
  nlohmann::json values(attributes);
  engine::log::Info("Analytics event: {} {}", eventId, values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace chatgame
