// The key-value settings store: one SQLite file in the player's data folder (WAL mode).
// Every setter commits before it returns; reads come from a cache loaded at open; WAL
// checkpoints run on a background thread so a setter never pays for one.
// Main thread only.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class SettingsStore {
 public:
  // Opens or creates the store file. Never fails: a file that is not a database or is
  // damaged is moved aside (kept) and a fresh store starts; a folder that cannot be
  // written gives an in-memory store. Both are logged.
  static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& file);
  static std::unique_ptr<SettingsStore> OpenInMemory();
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // Each key holds one typed value; a getter of another type returns its default.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  void SetInt(std::string_view key, int value);
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  void SetFloat(std::string_view key, float value);
  std::string GetString(std::string_view key, const std::string& defaultValue = "") const;
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  using Value = std::variant<int, float, std::string>;
  struct Entry {
    std::string key;
    Value value;
  };
  // Every key with its value, sorted by key.
  std::vector<Entry> All() const;

  bool isPersistent() const;
  const std::filesystem::path& file() const;

  struct Impl;  // defined in the .cpp

 private:
  explicit SettingsStore(std::unique_ptr<Impl> impl);
  void Write(std::string_view key, Value value);
  std::unique_ptr<Impl> m_Impl;
};

// The store of the run. The game sets it at boot; until then it is an in-memory store.
SettingsStore& Settings();
void SetSettings(std::unique_ptr<SettingsStore> store);

}  // namespace engine
