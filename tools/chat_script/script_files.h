// File side of the tool: reading a script no larger than the compiler takes, writing
// outputs so that a reader never sees half a file, and where an output goes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace chat_script {

struct ReadFile {
  bool ok = false;
  std::string bytes;
  std::string error;  // when not ok
};

// Reads the file; one larger than `limit` is not read (error names its size).
ReadFile ReadWholeFile(const std::filesystem::path& path, size_t limit);

// Writes through a temporary file next to `path` and a rename. An unchanged file is left
// alone (its time too, so the build does not redo what depends on it). Empty on success.
std::string WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes);

// OUT_DIR / (input relative to ROOT, extension replaced); without a root, OUT_DIR / name.
// Nothing when the input is not under the root.
std::optional<std::filesystem::path> OutputPathFor(const std::filesystem::path& input, const std::filesystem::path& outDir,
                                                   const std::optional<std::filesystem::path>& root, const char* extension);

}  // namespace chat_script
