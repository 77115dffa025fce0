// The assets root: "Resources/" (loaded by path without extension) and "StreamingAssets/"
// (packaged files addressed by relative path). Paths from content are relative and never
// leave the root: "../" parts and absolute paths are refused and logged.
#pragma once

#include "engine/core/result.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine::assets {

// Found next to the executable ("assets/"), or set at boot; the application's assets
// environment variable, when it has one and it is set, overrides the default.
std::filesystem::path Root();
void SetRoot(const std::filesystem::path& root);

std::filesystem::path StreamingAssetsPath();  // Root()/StreamingAssets
std::filesystem::path ResourcesPath();        // Root()/Resources

// A relative path made safe under `base`; a failure (and an error line) when it tries to
// leave it or is absolute.
Result<std::filesystem::path> Resolve(const std::filesystem::path& base, std::string_view relative);

// Whole-file reads; a failure and an error line naming the file when it cannot be read.
Result<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& file);
Result<std::string> ReadText(const std::filesystem::path& file);

// ---- resources, addressed like "Data/tables" or "Prefabs/Settings" ----
// Finds Resources/<path>.<ext> for the first extension that exists (the list is tried in
// order; an exact file name also works). A failure without a log line when none exists.
Result<std::filesystem::path> FindResource(std::string_view path, const std::vector<std::string>& extensions);
// A text resource (.json, .txt, .bytes); a failure with an error line when missing.
Result<std::string> LoadTextResource(std::string_view path);
// Every resource file under a folder of Resources, sorted by path.
std::vector<std::filesystem::path> ListResources(std::string_view folder, std::string_view extension = {});

// ---- streaming assets ----
Result<std::vector<uint8_t>> ReadStreamingAsset(std::string_view relative);

}  // namespace engine::assets
