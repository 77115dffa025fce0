/*
 * Cleans a personality test's display strings: each public function copies its input and runs
 * literal replacements over the copy.
 */
#include "personality/test_text.h"

namespace chatgame {

namespace {

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text, so replacements are never rescanned; `from` must
  // not be empty.
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
}

}  // namespace

std::string NormalizeTestText(std::string_view text) {
  std::string out(text);
  replaceAll(out, " ", "");
  replaceAll(out, ",", "，");
  replaceAll(out, "?", "？");
  replaceAll(out, ".", "．");
  return out;
}

std::string ConclusionTitle(std::string_view title) {
  std::string out(title);
  replaceAll(out, "我的结果：", "");
  replaceAll(out, "我的结果 : ", "");
  replaceAll(out, "\r\n", "");
  replaceAll(out, "\r", "");
  replaceAll(out, "\n", "");
  return out;
}

}  // namespace chatgame
