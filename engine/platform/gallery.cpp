// The desktop gallery: the user's pictures folder found the XDG way, unique file names
// taken with an exclusive create, PNG encoding (stb_image_write) on a worker thread.
#include "engine/platform/gallery.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/task_runner.h"
#include "engine/platform/platform.h"
#include "engine/render/texture.h"

#include <stb_image_write.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <list>
#include <memory>
#include <system_error>

namespace engine::gallery {
namespace {

std::filesystem::path& folderOverride() {
  static std::filesystem::path folder;
  return folder;
}

// Runners of the saves in flight (main thread only); each lives until its result is in.
std::list<std::unique_ptr<TaskRunner>>& runners() {
  static std::list<std::unique_ptr<TaskRunner>> list;
  return list;
}
int g_InFlight = 0;
int g_Run = 0;  // raised when a run ends: failures posted before then are dropped

std::string envOr(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// One value of user-dirs.dirs: "$HOME/Path" or "/Path", shell-quoted, backslash escapes.
// Empty when the line holds anything else (the file's format allows nothing more).
std::filesystem::path parseUserDir(std::string value, const std::filesystem::path& home) {
  auto trim = [](std::string& s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
    size_t start = s.find_first_not_of(" \t");
    s.erase(0, start == std::string::npos ? s.size() : start);
  };
  trim(value);
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return {};
  value = value.substr(1, value.size() - 2);
  std::string unescaped;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\\' && i + 1 < value.size()) ++i;
    unescaped += value[i];
  }
  const std::string homePrefix = "$HOME";
  if (unescaped.compare(0, homePrefix.size(), homePrefix) == 0) {
    std::string rest = unescaped.substr(homePrefix.size());
    if (!rest.empty() && rest.front() != '/') return {};
    if (home.empty()) return {};
    return rest.empty() ? home : home / rest.substr(1);
  }
  if (!unescaped.empty() && unescaped.front() == '/') return unescaped;
  return {};
}

// A file name part that stays a plain name whatever it was given: no folders, no hidden
// file, no control characters.
std::string safeName(std::string name) {
  for (char& c : name)
    if (c == '/' || c == '\\' || (unsigned char)c < 0x20 || c == 0x7F) c = '_';
  while (!name.empty() && name.front() == '.') name.erase(0, 1);
  return name.empty() ? "picture" : name;
}

std::string timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d_%H%M%S", &local);
  return text;
}

// strerror is not for worker threads.
std::string errorText(int code) { return std::error_code(code, std::generic_category()).message(); }

void appendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

// Worker thread: encode, take a name nobody has, write. Never overwrites a file.
SaveResult encodeAndWrite(int width, int height, const std::vector<uint8_t>& rgba, const std::filesystem::path& folder,
                          const std::string& stem) {
  std::vector<uint8_t> png;
  if (!stbi_write_png_to_func(appendBytes, &png, width, height, 4, rgba.data(), width * 4) || png.empty())
    return Fail("the picture could not be encoded as PNG");
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return Fail("cannot make the folder " + folder.string() + ": " + ec.message());
  for (int n = 1; n <= 1000; ++n) {
    std::filesystem::path file = folder / (stem + (n == 1 ? "" : "_" + std::to_string(n)) + ".png");
    std::FILE* out = std::fopen(file.c_str(), "wbx");  // exclusive: fails when the name is taken
    if (!out) {
      if (errno == EEXIST) continue;
      return Fail("cannot write " + file.string() + ": " + errorText(errno));
    }
    bool written = std::fwrite(png.data(), 1, png.size(), out) == png.size();
    written = (std::fclose(out) == 0) && written;
    if (!written) {
      int error = errno;
      std::filesystem::remove(file, ec);  // no half a picture left behind
      return Fail("cannot write " + file.string() + ": " + errorText(error));
    }
    return file;
  }
  return Fail("no free file name for " + stem + " in " + folder.string());
}

void finish(const SaveCallback& done, const SaveResult& result, const std::string& name) {
  --g_InFlight;
  if (result) log::Info("Gallery: saved {}", result->string());
  else log::Error("Gallery: saving '{}' failed: {}", name, result.error());
  if (done) done(result);
}

void EnsureShutdownDrop() {
  static bool added = false;
  if (added) return;
  added = true;
  // A save reported after its run ended would reach callers that are gone.
  Engine::Instance().AddSystem(FramePhase::Shutdown, "gallery", [] {
    runners().clear();
    g_InFlight = 0;
    ++g_Run;
  });
}

// A failure known at the call, reported like any other: on the main thread, later.
void postFailure(SaveCallback done, std::string error, std::string name) {
  EnsureShutdownDrop();
  ++g_InFlight;
  main_thread::Post([done = std::move(done), error = std::move(error), name = std::move(name), run = g_Run] {
    if (run == g_Run) finish(done, Fail(error), name);
  });
}

}  // namespace

std::filesystem::path UserPicturesFolder() {
  std::filesystem::path home = platform::HomeFolder();
  std::filesystem::path config = envOr("XDG_CONFIG_HOME");
  if (config.empty() || config.is_relative()) config = home.empty() ? std::filesystem::path() : home / ".config";
  if (!config.empty()) {
    std::ifstream in(config / "user-dirs.dirs");
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=";
    while (std::getline(in, line)) {
      size_t start = line.find_first_not_of(" \t");
      if (start == std::string::npos || line[start] == '#') continue;
      if (line.compare(start, key.size(), key) != 0) continue;
      std::filesystem::path dir = parseUserDir(line.substr(start + key.size()), home);
      if (!dir.empty()) return dir;
      log::Warning("Gallery: {}: XDG_PICTURES_DIR is not \"$HOME/...\" or \"/...\"; ~/Pictures is used",
                   (config / "user-dirs.dirs").string());
    }
  }
  return home / "Pictures";
}

std::filesystem::path Folder() {
  if (!folderOverride().empty()) return folderOverride();
  const platform::AppDescription& app = platform::App();
  return UserPicturesFolder() / (app.galleryFolderName.empty() ? app.name : app.galleryFolderName);
}

void SetFolder(std::filesystem::path folder) { folderOverride() = std::move(folder); }

int savesInFlight() { return g_InFlight; }

void SavePixelsToGallery(int width, int height, std::vector<uint8_t> rgba, std::string name, SaveCallback done) {
  if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * size_t(height) * 4) {
    postFailure(std::move(done), "no pixels to save (" + std::to_string(width) + "x" + std::to_string(height) + ")",
                std::move(name));
    return;
  }
  EnsureShutdownDrop();
  ++g_InFlight;
  std::erase_if(runners(), [](const std::unique_ptr<TaskRunner>& r) { return !r->busy(); });
  auto& runner = runners().emplace_back(std::make_unique<TaskRunner>());
  std::filesystem::path folder = Folder();
  std::string stem = safeName(name) + "_" + timestamp();
  auto work = [width, height, pixels = std::move(rgba), folder, stem] {
    return encodeAndWrite(width, height, pixels, folder, stem);
  };
  auto report = [done, name](SaveResult result) { finish(done, result, name); };
  if (!runner->Run(std::move(work), std::move(report))) {
    // No thread to be had: the save fails like any other, reported the same way.
    runners().pop_back();
    --g_InFlight;
    postFailure(std::move(done), "no worker thread for the save", std::move(name));
  }
}

void SaveImageToGallery(const Texture& texture, std::string name, SaveCallback done) {
  if (!texture.hasPixels()) {
    postFailure(std::move(done), "the picture '" + texture.name() + "' kept no pixels to save", std::move(name));
    return;
  }
  SavePixelsToGallery(texture.width(), texture.height(), texture.GetPixels(), std::move(name), std::move(done));
}

}  // namespace engine::gallery
