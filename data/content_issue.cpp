/*
 * Turns a content problem into one line of text and logs it; an empty where drops its part and
 * colon.
 */
#include "data/content_issue.h"

#include "engine/core/log.h"

#include <fmt/format.h>

namespace chatgame {

std::string FormatContentIssue(const ContentIssue& issue) {
  if (issue.where.empty()) return fmt::format("{}: {}", issue.file, issue.message);
  return fmt::format("{}:{}: {}", issue.file, issue.where, issue.message);
}

void LogContentIssue(const ContentIssue& issue) { engine::log::Error(FormatContentIssue(issue)); }

}  // namespace chatgame
