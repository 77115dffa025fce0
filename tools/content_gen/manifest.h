// What the last run wrote: for every generated file, the hash of the recipe that
// made it and its size. A file whose recipe and size still match is not redrawn,
// so a rebuild with an unchanged catalog costs almost nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace content_gen {

class Manifest {
 public:
  static constexpr const char* kFileName = "content-gen-manifest.json";

  // A missing file gives an empty manifest; a damaged one is logged and ignored.
  static Manifest Load(const std::filesystem::path& file);

  bool IsFresh(const std::string& relativePath, const std::string& recipeHash, const std::filesystem::path& root) const;
  void Record(const std::string& relativePath, const std::string& recipeHash, uintmax_t size);
  void Forget(const std::string& relativePath);
  std::vector<std::string> Paths() const;
  // Writes only when the content changed; returns an error text or "".
  std::string Save(const std::filesystem::path& file) const;

 private:
  struct Entry {
    std::string recipe;
    uintmax_t size = 0;
  };
  std::map<std::string, Entry> m_Entries;
};

std::string RecipeHash(const std::string& fingerprint, const std::string& recipe);

}  // namespace content_gen
