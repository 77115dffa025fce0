// The analytics events the progress rules send ("skin_unlock", "friend_unlock"). They go
// through this one function so that the publisher bridge is a one-line switch.
#pragma once

#include <map>
#include <string>

namespace chatgame {

void SendAnalyticsEvent(const std::string& eventId, const std::map<std::string, std::string>& attributes);

}  // namespace chatgame
