/*
 * Finds and reads files below one assets root, which is chosen on first use and kept in a single
 * shared slot. Relative names pass through Resolve, which refuses those that are not plain paths
 * below their base folder, and the resulting path goes to ReadBytes, where the reading is done.
 * Resource lookups add a search over extensions on top of that. Failures come back as a Result, in
 * most cases logged where they arise, so callers further up pass them on without logging again.
 */
#include "engine/assets/assets.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"

#include <algorithm>
#include <cstdlib>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine::assets {
namespace {

// The one slot behind Root and SetRoot. Being a function-local static, it is built on first use,
// so it is ready even for calls made during static initialisation. Access to the path is not
// locked.
std::filesystem::path& rootSlot() {
  static std::filesystem::path root;
  return root;
}

// On Linux this link names the running program, so the result doesn't depend on the folder it was
// started from. The working directory stands in when the link can't be read.
std::filesystem::path executableFolder() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : exe.parent_path();
}

}  // namespace

// A root given to SetRoot wins, then the environment variable, then the folder beside the program:
// /opt/game/run gives /opt/game/assets. The choice is stored, so later changes to the variable
// have no effect.
std::filesystem::path Root() {
  auto& root = rootSlot();
  // Empty means not chosen yet, so SetRoot with an empty path makes the next call choose again.
  if (root.empty()) {
    const std::string& variable = platform::App().assetsEnvironmentVariable;
    const char* env = variable.empty() ? nullptr : std::getenv(variable.c_str());
    if (env && *env) root = env;
    else root = executableFolder() / "assets";
  }
  return root;
}

void SetRoot(const std::filesystem::path& root) { rootSlot() = root; }

std::filesystem::path StreamingAssetsPath() { return Root() / "StreamingAssets"; }
std::filesystem::path ResourcesPath() { return Root() / "Resources"; }

namespace {

// Logs the failure as an error line and hands it back.
Failure Logged(std::string error) {
  // Logged first, because the next line moves the string away.
  log::Error("{}", error);
  return Fail(std::move(error));
}

}  // namespace

Result<std::filesystem::path> Resolve(const std::filesystem::path& base, std::string_view relative) {
  std::filesystem::path rel{std::string(relative)};
  // Joining an absolute path with / would discard the base altogether. An empty name would resolve
  // to the base folder itself.
  if (relative.empty() || rel.is_absolute() || rel.has_root_name() || rel.has_root_directory())
    return Logged(fmt::format("Asset path refused (not a relative path): '{}'", relative));
  // Whole components are compared: "a..b/c" passes, while "a/../b" is refused although it would
  // stay inside.
  for (const auto& part : rel)
    if (part == "..") return Logged(fmt::format("Asset path refused (leaves the assets folder): '{}'", relative));
  return base / rel;
}

Result<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& file) {
  // Plain POSIX reads: a stream read of a directory or a failing disk throws from inside
  // the standard library, and a FIFO would block the frame until something writes to it.
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return Logged(fmt::format("Cannot read file {}: {}", file.string(), std::strerror(errno)));
  // Closes the descriptor on each way out below, the error returns included.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  // Asks about the open descriptor rather than the name, so the file checked is the one read, even
  // if the name is replaced meanwhile.
  if (::fstat(fd, &info) != 0) return Logged(fmt::format("Cannot read file {}: {}", file.string(), std::strerror(errno)));
  if (!S_ISREG(info.st_mode))
    return Logged(fmt::format("Cannot read file {}: not a regular file", file.string()));
  std::vector<uint8_t> bytes;
  // The size is only a hint: the loop reads until the end, so a file that has grown since is still
  // read to its end.
  bytes.reserve(size_t(info.st_size));
  uint8_t chunk[64 * 1024];
  for (;;) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n == 0) break;
    if (n < 0) {
      // A signal interrupted the read before any data arrived; nothing is lost by trying again.
      if (errno == EINTR) continue;
      return Logged(fmt::format("Error while reading file {}: {}", file.string(), std::strerror(errno)));
    }
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  return bytes;
}

Result<std::string> ReadText(const std::filesystem::path& file) {
  auto bytes = ReadBytes(file);
  if (!bytes) return Fail(bytes.error());
  std::string text(bytes->begin(), bytes->end());
  if (text.size() >= 3 && uint8_t(text[0]) == 0xEF && uint8_t(text[1]) == 0xBB && uint8_t(text[2]) == 0xBF)
    text.erase(0, 3);  // a byte-order mark from an editor
  return text;
}

// The first extension that matches wins, and the bare name comes last: "data/level" tries
// level.json before level.txt, then level. Extensions are appended, so "a.b" becomes "a.b.json". A
// miss is not logged here, which lets callers probe for optional files.
Result<std::filesystem::path> FindResource(std::string_view path, const std::vector<std::string>& extensions) {
  auto base = Resolve(ResourcesPath(), path);
  if (!base) return Fail(base.error());
  std::error_code ec;
  for (const auto& ext : extensions) {
    auto candidate = *base;
    candidate += ext;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  if (std::filesystem::is_regular_file(*base, ec)) return *base;
  return Fail(fmt::format("No resource Resources/{}", path));
}

Result<std::string> LoadTextResource(std::string_view path) {
  auto file = FindResource(path, {".json", ".txt", ".bytes"});
  if (!file) return Logged(fmt::format("Text resource not found: Resources/{}", path));
  return ReadText(*file);
}

std::vector<std::filesystem::path> ListResources(std::string_view folder, std::string_view extension) {
  std::vector<std::filesystem::path> out;
  // Resolve refuses an empty name, so the whole Resources folder is chosen without it.
  auto base = folder.empty() ? Result<std::filesystem::path>(ResourcesPath()) : Resolve(ResourcesPath(), folder);
  if (!base) return out;
  std::error_code ec;
  if (!std::filesystem::is_directory(*base, ec)) return out;
  // An error while walking ends the loop, and what was found so far is returned.
  for (auto it = std::filesystem::recursive_directory_iterator(*base, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    // The extension is compared with its dot and in exact case: ".json", not "json".
    if (!extension.empty() && it->path().extension() != extension) continue;
    out.push_back(it->path());
  }
  // Directory order is unspecified, so sorting gives the same list on each run.
  std::sort(out.begin(), out.end());
  return out;
}

Result<std::vector<uint8_t>> ReadStreamingAsset(std::string_view relative) {
  auto file = Resolve(StreamingAssetsPath(), relative);
  if (!file) return Fail(file.error());
  return ReadBytes(*file);
}

}  // namespace engine::assets
