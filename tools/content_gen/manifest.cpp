// Manifest reading and writing (sorted JSON, so identical runs write identical files).
#include "tools/content_gen/manifest.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tools/content_gen/gen_log.h"
#include "tools/content_gen/image_writer.h"
#include "tools/content_gen/rng.h"

namespace content_gen {

// Remembers the recipe hash and size of each output between runs, so that a later run can skip
// files that need no redrawing. Load fills the map from JSON, IsFresh compares an entry with the
// wanted hash and with the file on disk, and Record and Forget change the map in memory. None of
// those changes reach the disk until Save is called.
Manifest Manifest::Load(const std::filesystem::path& file) {
  Manifest m;
  std::ifstream in(file, std::ios::binary);
  if (!in) return m;
  try {
    nlohmann::json doc = nlohmann::json::parse(in);
    for (auto& [path, e] : doc.at("outputs").items()) {
      m.m_Entries[path] = {e.at("recipe").get<std::string>(), e.at("size").get<uintmax_t>()};
    }
  } catch (const std::exception& e) {
    genlog::Warning(file.string() + ": unreadable, regenerating everything (" + e.what() + ")");
    // The exception may come after some entries were stored, so the half-filled map is emptied
    // too.
    m.m_Entries.clear();
  }
  return m;
}

bool Manifest::IsFresh(const std::string& path, const std::string& recipeHash, const std::filesystem::path& root) const {
  auto it = m_Entries.find(path);
  if (it == m_Entries.end() || it->second.recipe != recipeHash) return false;
  std::error_code ec;
  // With an error_code a missing file does not throw; it sets ec and counts as not fresh.
  uintmax_t size = std::filesystem::file_size(root / path, ec);
  return !ec && size == it->second.size;
}

void Manifest::Record(const std::string& path, const std::string& recipeHash, uintmax_t size) {
  m_Entries[path] = {recipeHash, size};
}

void Manifest::Forget(const std::string& path) { m_Entries.erase(path); }

std::vector<std::string> Manifest::Paths() const {
  std::vector<std::string> paths;
  for (const auto& [path, e] : m_Entries) paths.push_back(path);
  return paths;
}

std::string Manifest::Save(const std::filesystem::path& file) const {
  nlohmann::json doc;
  doc["outputs"] = nlohmann::json::object();
  for (const auto& [path, e] : m_Entries) doc["outputs"][path] = {{"recipe", e.recipe}, {"size", e.size}};
  const std::string text = doc.dump(1) + "\n";
  {
    std::ifstream in(file, std::ios::binary);
    std::stringstream old;
    old << in.rdbuf();
    // If the file could not be opened, the stream is in a failed state and the write goes ahead.
    if (in && old.str() == text) return {};
  }
  std::filesystem::path temp = file;
  temp += ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) return "cannot write " + file.string();
  }
  // The block above has closed the temporary file, so its buffered text is flushed before the
  // commit.
  return CommitFile(temp, file);
}

std::string RecipeHash(const std::string& fingerprint, const std::string& recipe) {
  // The hash of the fingerprint is passed into the second call, so both texts shape the result.
  uint64_t h = HashText(recipe, HashText(fingerprint));
  // Sixteen hex digits and the terminating null.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

}  // namespace content_gen
