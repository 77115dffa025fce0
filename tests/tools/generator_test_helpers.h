// Shared set-up of the content generator tests: an assets folder holding a catalog,
// a run of the generator over it with the log captured, and small readers.
#pragma once

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tools/content_gen/content_generator.h"
#include "tools/content_gen/gen_log.h"

namespace generator_test {

namespace fs = std::filesystem;

// Gives a test one run of the generator in a folder of its own and the means to look at what came
// out. WriteCatalog has to come before Generate, which reads the catalog from that folder, and a
// LogCapture must exist before Generate to receive its lines. Afterwards SizeOf and GeneratedFiles
// read the results back from disk.
inline std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Returned as text, so a test can edit its own copy and leave the file in the source tree alone.
inline std::string FixtureCatalog() { return ReadText(fs::path(CHATGAME_SOURCE_DIR) / "tests/tools/fixtures/catalog.json"); }

// Captures every log line of the generator while alive.
class LogCapture {
 public:
  LogCapture() {
    content_gen::genlog::SetConsoleEnabled(false);
    // The listener holds a pointer to this object, so a capture must stay where it was built. The
    // line is copied into a string because a view need not outlive the call.
    m_Id = content_gen::genlog::AddListener([this](content_gen::GenLogLevel level, std::string_view line) {
      m_Lines.emplace_back(level, std::string(line));
    });
  }
  ~LogCapture() {
    // Unregistering comes first, so no line can arrive once m_Lines is gone. The console is then
    // switched on, whatever its state was before.
    content_gen::genlog::RemoveListener(m_Id);
    content_gen::genlog::SetConsoleEnabled(true);
  }
  // True if a single line of that level contains all the parts, in whatever order; parts spread
  // over several lines do not count.
  bool Has(content_gen::GenLogLevel level, const std::vector<std::string>& parts) const {
    for (const auto& [l, line] : m_Lines) {
      if (l != level) continue;
      bool all = true;
      for (const std::string& p : parts) all = all && line.find(p) != std::string::npos;
      if (all) return true;
    }
    return false;
  }
  std::string All() const {
    std::string out;
    for (const auto& [l, line] : m_Lines) out += line + "\n";
    return out;
  }

 private:
  int m_Id = 0;
  std::vector<std::pair<content_gen::GenLogLevel, std::string>> m_Lines;
};

inline fs::path CatalogPath(const fs::path& assets) { return assets / "Resources" / "Art" / "catalog.json"; }

inline void WriteCatalog(const fs::path& assets, const std::string& text) {
  fs::create_directories(CatalogPath(assets).parent_path());
  // Truncates, so a second call replaces the catalog completely.
  std::ofstream(CatalogPath(assets), std::ios::binary | std::ios::trunc) << text;
}

inline content_gen::GeneratorReport Generate(const fs::path& assets, int threads = 0) {
  content_gen::GeneratorOptions options;
  options.assetsDir = assets;
  // The same word on each call, so the tool itself counts as unchanged between two runs and a
  // redraw comes from the catalog or the files.
  options.toolFingerprint = "test";
  options.threads = threads;
  return content_gen::RunContentGenerator(options);
}

struct ImageSize {
  int w = 0, h = 0;
};

inline ImageSize SizeOf(const fs::path& image) {
  SDL_Surface* s = IMG_Load(image.c_str());
  // An image that is missing or cannot be decoded gives 0 by 0, which fails the size checks
  // without a crash.
  if (!s) return {};
  ImageSize size{s->w, s->h};
  SDL_FreeSurface(s);
  return size;
}

// Every file under `root` except the catalog, by relative path, with its bytes.
inline std::map<std::string, std::string> GeneratedFiles(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (!e.is_regular_file()) continue;
    std::string rel = fs::relative(e.path(), root).string();
    // The catalog is what the test put in, not something the generator made.
    if (rel != "Resources/Art/catalog.json") files[rel] = ReadText(e.path());
  }
  return files;
}

}  // namespace generator_test
