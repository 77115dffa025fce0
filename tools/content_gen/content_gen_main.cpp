// chatgame-content-gen ASSETS_DIR: draws and synthesises every generated asset
// listed in ASSETS_DIR/Resources/Art/catalog.json into ASSETS_DIR.
// chatgame-content-gen --preview DIR [ASSETS_DIR]: contact sheets of every motif and
// face trait, and with ASSETS_DIR the catalog's cast and group photos.
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "tools/content_gen/catalog.h"
#include "tools/content_gen/content_generator.h"
#include "tools/content_gen/preview_sheets.h"
#include "tools/content_gen/rng.h"

namespace {

// Outputs depend on the drawing code, so a rebuilt tool redraws everything once.
std::string ExecutableFingerprint() {
  std::ifstream in("/proc/self/exe", std::ios::binary);
  if (!in) return "unknown";
  uint64_t h = content_gen::HashText("");
  std::vector<char> chunk(1 << 16);
  while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0) {
    h = content_gen::HashText(std::string_view(chunk.data(), static_cast<size_t>(in.gcount())), h);
  }
  return std::to_string(h);
}

}  // namespace

int main(int argc, char** argv) {
  if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--preview") == 0) {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    if (argc == 3) return content_gen::WritePreviewSheets(argv[2]) ? 0 : 1;
    content_gen::CatalogReadResult read =
        content_gen::ReadCatalog(std::filesystem::path(argv[3]) / "Resources" / "Art" / "catalog.json");
    if (!read.readable) return 1;
    return content_gen::WritePreviewSheets(argv[2], &read.catalog) ? 0 : 1;
  }
  if (argc != 2 || argv[1][0] == '-') {
    std::fprintf(stderr,
                 "usage: chatgame-content-gen ASSETS_DIR\n"
                 "       chatgame-content-gen --preview OUT_DIR [ASSETS_DIR]\n"
                 "Reads ASSETS_DIR/Resources/Art/catalog.json and writes the generated pictures and sounds into ASSETS_DIR.\n");
    return 2;
  }
  content_gen::GeneratorOptions options;
  options.assetsDir = argv[1];
  options.toolFingerprint = ExecutableFingerprint();
  return content_gen::RunContentGenerator(options).ExitCode();
}
