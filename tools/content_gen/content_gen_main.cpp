// chatgame-content-gen ASSETS_DIR: draws and synthesises every generated asset
// listed in ASSETS_DIR/Resources/Art/catalog.json into ASSETS_DIR.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "tools/content_gen/preview_sheets.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--preview") == 0) {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return content_gen::WritePreviewSheets(argv[2]) ? 0 : 1;
  }
  std::fprintf(stderr, "usage: chatgame-content-gen ASSETS_DIR\n");
  return 2;
}
