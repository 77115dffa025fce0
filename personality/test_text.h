// How a test's texts are shown: the question, the answers, the introduction and the
// conclusion text lose their blanks and take full-width punctuation; a conclusion's title
// loses the "我的结果" lead the page already shows and its line breaks.
#pragma once

#include <string>
#include <string_view>

namespace chatgame {

// Every " " removed, then "," → "，", "?" → "？", "." → "．", in that order.
std::string NormalizeTestText(std::string_view text);
// Every "我的结果：" and "我的结果 : " removed, then every line break (CR LF, CR or LF).
std::string ConclusionTitle(std::string_view title);

}  // namespace chatgame
