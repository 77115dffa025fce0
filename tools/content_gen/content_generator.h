// One run of the content generator over an assets folder: read the catalog, work
// out every output and its recipe, redraw only what changed, remove what the
// catalog no longer lists, and remember what was written.
#pragma once

#include <filesystem>
#include <string>

namespace content_gen {

struct GeneratorOptions {
  std::filesystem::path assetsDir;
  // Identifies the drawing code; outputs made by a different build are redrawn.
  std::string toolFingerprint = "dev";
  int threads = 0;  // 0 = one per core, at most 8
};

struct GeneratorReport {
  bool catalogRead = false;
  int written = 0;   // files (re)generated
  int skipped = 0;   // files whose recipe was unchanged
  int removed = 0;   // stale files of entries no longer in the catalog
  int failed = 0;    // outputs that could not be written
  int errors = 0;    // catalog errors (entries skipped)
  int warnings = 0;  // catalog warnings (fallbacks used)

  // Non-zero when the catalog could not be read, or an output could not be written.
  int ExitCode() const { return !catalogRead || failed > 0 ? 1 : 0; }
};

GeneratorReport RunContentGenerator(const GeneratorOptions& options);

}  // namespace content_gen
