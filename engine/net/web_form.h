// Fields of a form POST, kept in the order they were added and sent as
// application/x-www-form-urlencoded.
//
//   engine::WebForm form;
//   form.AddField("version", "1.0.0");
//   form.AddField("name", "Zoë");             // sent as name=Zo%C3%AB
//   auto request = engine::WebRequest::Post(url, form);
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

class WebForm {
 public:
  // A field may repeat; every occurrence is sent, in order.
  void AddField(std::string name, std::string value);
  void AddField(std::string name, int value);

  const std::vector<std::pair<std::string, std::string>>& fields() const { return m_Fields; }
  bool empty() const { return m_Fields.empty(); }

  // "a=1&b=x%20y": names and values percent-encoded as UTF-8 bytes, every byte except
  // the unreserved ones (A-Z a-z 0-9 - . _ ~) as %XX.
  std::string Encode() const;

  // Percent-encodes one name or value the way Encode does.
  static std::string Escape(const std::string& text);

 private:
  std::vector<std::pair<std::string, std::string>> m_Fields;
};

}  // namespace engine
