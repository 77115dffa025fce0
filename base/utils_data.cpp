// Utils, data half: lists kept in the settings store as JSON text, the number inside a
// name, and the MD5 digest of a text.
#include "base/utils.h"

#include "engine/core/log.h"
#include "engine/storage/settings_store.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <charconv>
#include <climits>

namespace chatgame {

namespace {

using nlohmann::json;

bool readElement(const json& value, int& out) {
  if (!value.is_number_integer()) return false;
  long long n = value.get<long long>();
  if (n < INT_MIN || n > INT_MAX) return false;
  out = int(n);
  return true;
}

bool readElement(const json& value, std::string& out) {
  if (!value.is_string()) return false;
  out = value.get<std::string>();
  return true;
}

const char* elementName(int*) { return "integers"; }
const char* elementName(std::string*) { return "texts"; }

// The number of bytes of the UTF-8 character at i; a byte that
// does not start a well-formed UTF-8 sequence counts as one character on its own.
size_t utf8Length(std::string_view text, size_t i) {
  auto byte = [&](size_t k) { return uint8_t(text[k]); };
  uint8_t lead = byte(i);
  size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || i + length > text.size()) return 1;
  for (size_t k = 1; k < length; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 1;
  return length;
}

}  // namespace

template <class T>
std::vector<T> Utils::GetList(std::string_view key) {
  // A damaged or hand-edited value must not stop the game: it reads as empty (or keeps
  // what is readable) and stays stored as it is until the list is next written.
  return TryGetList<T>(key).value_or(std::vector<T>());
}

template <class T>
std::optional<std::vector<T>> Utils::TryGetList(std::string_view key) {
  auto& store = engine::Settings();
  if (!store.HasKey(key)) return std::vector<T>();
  std::string text = store.GetString(key);
  json document = json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_array()) {
    engine::log::Error("Stored list \"{}\" is not a JSON array: '{}'; it reads as an empty list", key,
                       engine::log::Cut(text));
    return std::nullopt;
  }
  std::vector<T> list;
  list.reserve(document.size());
  size_t skipped = 0;
  for (const json& element : document) {
    T value{};
    if (readElement(element, value)) list.push_back(std::move(value));
    else ++skipped;
  }
  if (skipped)
    engine::log::Error("Stored list \"{}\" holds {} entries that are not {}: '{}'; they are skipped", key, skipped,
                       elementName((T*)nullptr), engine::log::Cut(text));
  return list;
}

template <class T>
void Utils::SetList(std::string_view key, const std::vector<T>& list) {
  json array = json::array();
  for (const T& value : list) array.push_back(value);
  // Compact, UTF-8 kept as it is; a malformed byte becomes U+FFFD instead of throwing.
  engine::Settings().SetString(key, array.dump(-1, ' ', false, json::error_handler_t::replace));
}

template std::vector<int> Utils::GetList<int>(std::string_view);
template std::optional<std::vector<int>> Utils::TryGetList<int>(std::string_view);
template std::optional<std::vector<std::string>> Utils::TryGetList<std::string>(std::string_view);
template std::vector<std::string> Utils::GetList<std::string>(std::string_view);
template void Utils::SetList<int>(std::string_view, const std::vector<int>&);
template void Utils::SetList<std::string>(std::string_view, const std::vector<std::string>&);

int Utils::GetNumberFromString(std::string_view text) {
  size_t begin = 0;
  while (begin < text.size() && !(text[begin] >= '0' && text[begin] <= '9')) ++begin;
  if (begin == text.size()) {
    engine::log::Error("GetNumberFromString: no digits in '{}'; -1 is used", engine::log::Cut(text));
    return -1;
  }
  size_t end = begin;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  int value = 0;
  auto [ptr, error] = std::from_chars(text.data() + begin, text.data() + end, value);
  if (error != std::errc()) {
    engine::log::Error("GetNumberFromString: the number in '{}' is beyond 32 bits; -1 is used", engine::log::Cut(text));
    return -1;
  }
  return value;
}

std::string Utils::CreateMD5(std::string_view text) {
  std::string ascii;
  ascii.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    size_t length = utf8Length(text, i);
    ascii.push_back(length == 1 && uint8_t(text[i]) < 0x80 ? text[i] : '?');
    i += length;
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(ascii.data(), ascii.size(), digest, &size, EVP_md5(), nullptr);
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(size * 2);
  for (unsigned int i = 0; i < size; ++i) {
    out.push_back(hex[digest[i] >> 4]);
    out.push_back(hex[digest[i] & 0xF]);
  }
  return out;
}

}  // namespace chatgame
