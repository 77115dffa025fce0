// application/x-www-form-urlencoded decoding.
#include "server/form_body.h"

namespace chatgame::server {

namespace {

// Decodes a form by cutting first and unescaping second: DecodeFormBody splits the body at '&' and
// each part at its first '=', then passes name and value to Unescape, so an escaped %26 or %3D
// stays data.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%') {
      // The second digit's index must exist: for "%4", 0 + 2 >= 2 refuses the text, while "%41"
      // passes and gives 4 * 16 + 1 = 65, 'A'.
      if (i + 2 >= text.size()) return std::nullopt;
      int high = HexValue(text[i + 1]);
      int low = HexValue(text[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      out += char(high * 16 + low);
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::optional<FormFields> DecodeFormBody(std::string_view body) {
  FormFields fields;
  while (!body.empty()) {
    size_t end = body.find('&');
    std::string_view part = body.substr(0, end);
    // The rest is shortened before the skip below, so the empty part in "a=1&&b=2" is passed over
    // and not met again forever.
    body = end == std::string_view::npos ? std::string_view() : body.substr(end + 1);
    if (part.empty()) continue;
    size_t equals = part.find('=');
    std::optional<std::string> name = Unescape(part.substr(0, equals));
    std::optional<std::string> value =
        Unescape(equals == std::string_view::npos ? std::string_view() : part.substr(equals + 1));
    if (!name || !value) return std::nullopt;
    fields.emplace_back(std::move(*name), std::move(*value));
  }
  return fields;
}

}  // namespace chatgame::server
