/*
 * Reads a script into memory under a size cap, writes an output by replacing the old file whole,
 * and maps an input path to its output path. The writer uses the reader to compare old contents
 * with new before it touches anything. Read errors are phrases without the path, while write
 * errors start with it, so only the former need the name added.
 */
#include "tools/chat_script/script_files.h"

#include <fmt/format.h>

#include <fstream>
#include <system_error>
#include <unistd.h>

namespace chat_script {

namespace fs = std::filesystem;

ReadFile ReadWholeFile(const fs::path& path, size_t limit) {
  ReadFile out;
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    out.error = "is a folder, not a file";
    return out;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    out.error = "cannot be opened";
    return out;
  }
  // When the size cannot be told, ec is set and this check is skipped; the loop below still
  // enforces the limit.
  auto size = fs::file_size(path, ec);
  if (!ec && size > limit) {
    out.error = fmt::format("is {:.1f} MB; at most {} MB is read", double(size) / (1024 * 1024), limit / (1024 * 1024));
    return out;
  }
  // Read in chunks up to the limit: a file that grows while we read stays bounded too.
  std::string bytes;
  char chunk[1 << 16];
  // The last chunk is usually short: read() then fails, but gcount() is above zero. 70000 bytes
  // arrive as 65536 and then 4464.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    bytes.append(chunk, size_t(in.gcount()));
    if (bytes.size() > limit) {
      out.error = fmt::format("is larger than {} MB", limit / (1024 * 1024));
      return out;
    }
  }
  if (in.bad()) {
    out.error = "cannot be read";
    return out;
  }
  out.ok = true;
  out.bytes = std::move(bytes);
  return out;
}

std::string WriteFileAtomically(const fs::path& path, const std::string& bytes) {
  std::error_code ec;
  // Equal sizes come first, so contents are read only when they could match.
  if (fs::exists(path, ec) && fs::file_size(path, ec) == bytes.size()) {
    ReadFile old = ReadWholeFile(path, bytes.size());
    if (old.ok && old.bytes == bytes) return {};
  }
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  fs::path temporary = path;
  // Same folder, so the rename stays within one file system.
  temporary += fmt::format(".{}.part", getpid());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return fmt::format("{}: cannot be written", path.string());
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // Closing flushes the buffer, so a late write error shows in the test below.
    out.close();
    if (!out) {
      fs::remove(temporary, ec);
      return fmt::format("{}: writing failed (disk full?)", path.string());
    }
  }
  fs::rename(temporary, path, ec);
  if (ec) {
    fs::remove(temporary, ec);
    return fmt::format("{}: cannot be replaced", path.string());
  }
  return {};
}

std::optional<fs::path> OutputPathFor(const fs::path& input, const fs::path& outDir, const std::optional<fs::path>& root,
                                      const char* extension) {
  fs::path relative = input.filename();
  if (root) {
    std::error_code ec;
    fs::path absoluteInput = fs::weakly_canonical(input, ec);
    fs::path absoluteRoot = fs::weakly_canonical(*root, ec);
    relative = absoluteInput.lexically_relative(absoluteRoot);
    // Root /s and input /s/a/b.txt give a/b.txt; an input outside starts with "..".
    if (relative.empty() || *relative.begin() == "..") return std::nullopt;
  }
  relative.replace_extension(extension);
  return outDir / relative;
}

}  // namespace chat_script
