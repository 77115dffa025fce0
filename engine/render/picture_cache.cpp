/*
 * Hands out one shared texture per picture file while a byte budget allows. A lookup builds a key
 * from the path, file state and fit size; a hit moves its entry to the front of the list, while a
 * miss makes a texture, records it and trims from the back. The list, its index by key and the
 * byte total must change together.
 */
#include "engine/render/picture_cache.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"

#include <list>
#include <set>
#include <string>
#include <unordered_map>

namespace engine {
namespace {

struct Entry {
  std::string key;
  std::shared_ptr<Texture> texture;
  size_t bytes;
};

struct State {
  size_t budget = size_t(24) << 20;
  size_t bytes = 0;
  long long decodes = 0;
  std::list<Entry> lru;  // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> byKey;
  std::set<std::string> warnedTooLarge;
};

State& state() {
  static State s;
  return s;
}

// Drops pictures only the cache holds, oldest first, until the budget holds.
void Trim() {
  State& s = state();
  // Erase returns the entry after the removed one, so the decrement lands on the next more
  // recently used. Held pictures are skipped, so the total can stay above the budget.
  for (auto it = s.lru.end(); it != s.lru.begin() && s.bytes > s.budget;) {
    --it;
    if (it->texture.use_count() > 1) continue;  // held by a sprite: on screen or about to be
    s.bytes -= it->bytes;
    // The key lives in the list node, so the index entry must go first.
    s.byKey.erase(it->key);
    it = s.lru.erase(it);
  }
}

}  // namespace

std::shared_ptr<Texture> PictureCache::File(const std::filesystem::path& file, PixelSize fitIn) {
  State& s = state();
  // A file written again (a download, a developer bundle) is another picture.
  std::error_code ec;
  auto size = std::filesystem::file_size(file, ec);
  auto time = ec ? std::filesystem::file_time_type() : std::filesystem::last_write_time(file, ec);
  std::string key = file.lexically_normal().string() + '|' + std::to_string(ec ? 0 : size) + '|' +
                    std::to_string(time.time_since_epoch().count());
  if (!fitIn.empty()) key += "|fit " + std::to_string(fitIn.width) + 'x' + std::to_string(fitIn.height);
  if (auto found = s.byKey.find(key); found != s.byKey.end()) {
    // Splicing relinks the node without copying it, so the iterators in byKey stay valid.
    s.lru.splice(s.lru.begin(), s.lru, found->second);
    return found->second->texture;
  }
  ++s.decodes;
  auto texture = Texture::FromFileDeferred(file, fitIn);
  if (!texture) return nullptr;  // the texture said why
  size_t bytes = texture->byteSize();
  // With the default 24 MiB, a picture over 12 MiB is returned without being kept.
  if (bytes > s.budget / 2) {
    if (s.warnedTooLarge.insert(key).second)
      log::Warning("Picture {} ({}x{}, {} MiB decoded) is too large to keep; it is drawn but decoded again when asked for",
                   file.string(), texture->width(), texture->height(), bytes >> 20);
    return texture;
  }
  s.lru.push_front({key, texture, bytes});
  s.byKey.emplace(key, s.lru.begin());
  s.bytes += bytes;
  // The local `texture` is a second reference, so the entry just added survives this trim.
  Trim();
  return texture;
}

std::shared_ptr<Texture> PictureCache::Streaming(std::string_view relative, PixelSize fitIn) {
  auto file = assets::Resolve(assets::StreamingAssetsPath(), relative);
  if (!file) return nullptr;  // Resolve logged the refusal
  return File(*file, fitIn);
}

void PictureCache::SetBudget(size_t bytes) {
  state().budget = bytes;
  Trim();
}

size_t PictureCache::budget() { return state().budget; }
size_t PictureCache::bytes() { return state().bytes; }
size_t PictureCache::count() { return state().lru.size(); }
long long PictureCache::decodes() { return state().decodes; }

// Pictures held elsewhere live on, but asking for one again makes a second texture. The budget and
// the decode count are kept.
void PictureCache::Clear() {
  State& s = state();
  s.lru.clear();
  s.byKey.clear();
  s.bytes = 0;
  s.warnedTooLarge.clear();
}

}  // namespace engine
