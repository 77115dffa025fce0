// Saving pictures to the player's photo gallery. On a phone that is the system's gallery;
// on the desktop it is a folder of the app's own (AppDescription::galleryFolderName) in
// the user's pictures folder. Every save gets a file name of its own, so saves never
// overwrite each other or the player's own files.
//
//   engine::gallery::SaveImageToGallery(*texture, "photo", [](const engine::gallery::SaveResult& r) {
//     if (!r) ShowError(r.error());                      // main thread
//   });
#pragma once

#include "engine/core/result.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Texture;

namespace gallery {

// The file written, or what went wrong (already logged).
using SaveResult = Result<std::filesystem::path>;
using SaveCallback = std::function<void(const SaveResult& result)>;

// The user's pictures folder: XDG_PICTURES_DIR of user-dirs.dirs in $XDG_CONFIG_HOME
// (~/.config when unset), else ~/Pictures.
std::filesystem::path UserPicturesFolder();
// Where saves go: the folder set with SetFolder, else the app's folder in UserPicturesFolder().
std::filesystem::path Folder();
// Sends saves to `folder` instead (tests, scripted runs); an empty path restores the default.
void SetFolder(std::filesystem::path folder);

// Saves the texture's pixels as a PNG named after `name` and the local date and time
// ("name_20260501_143005.png", then "..._2.png" when that one exists). The pixels are
// copied at the call, so the texture may go at once; encoding and writing run on a
// worker thread. `done` runs on the main thread, at the end of a later frame, even when
// the save fails at once (a texture without kept pixels, say).
void SaveImageToGallery(const Texture& texture, std::string name, SaveCallback done);
// The same for RGBA pixels (4 bytes a pixel, top row first).
void SavePixelsToGallery(int width, int height, std::vector<uint8_t> rgba, std::string name, SaveCallback done);

// Saves started and not yet reported back.
int savesInFlight();

}  // namespace gallery
}  // namespace engine
