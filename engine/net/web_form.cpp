// Form encoding for WebRequest::Post.
#include "engine/net/web_form.h"

namespace engine {

void WebForm::AddField(std::string name, std::string value) {
  m_Fields.emplace_back(std::move(name), std::move(value));
}

void WebForm::AddField(std::string name, int value) { AddField(std::move(name), std::to_string(value)); }

std::string WebForm::Escape(const std::string& text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // Unsigned, so a byte above 0x7F shifts to an index of 0 to 15 and not to a negative one.
  for (unsigned char c : text) {
    bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += char(c);
    } else {
      out += '%';
      // High digit first: '&' is 0x26 and becomes %26, so it cannot pass for a separator.
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

std::string WebForm::Encode() const {
  std::string body;
  for (const auto& [name, value] : m_Fields) {
    // Even a field with an empty name and value adds "=", so a non-empty body means a field came
    // before.
    if (!body.empty()) body += '&';
    body += Escape(name);
    body += '=';
    body += Escape(value);
  }
  return body;
}

}  // namespace engine
