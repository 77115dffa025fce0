/*
 * Builds the engine's description of the game from constants; the version and the development flag
 * are set only when their macros are defined, and otherwise keep the engine's defaults.
 */
#include "app/app_description.h"

namespace chatgame {

engine::platform::AppDescription GameAppDescription() {
  engine::platform::AppDescription app;
  app.name = "chatgame";
  app.packageId = "com.chatgame.messenger";
#ifdef CHATGAME_VERSION
  app.version = CHATGAME_VERSION;
#endif
  app.dataFolderName = "chatgame";
  app.galleryFolderName = "chatgame";
  app.assetsEnvironmentVariable = "CHATGAME_ASSETS";
  app.windowTitle = "聊天物语";
#ifdef CHATGAME_DEVELOPMENT
  app.development = true;
#endif
  return app;
}

}  // namespace chatgame
