// Contact sheets of everything the generator can draw (every motif, face, icon and
// wallpaper style on one page each), for content authors choosing names.
#pragma once

#include <filesystem>

#include "tools/content_gen/catalog.h"

namespace content_gen {

// Writes motifs.png, portraits.png (every face and hair trait) and the sample pictures
// into `folder`; with a catalog also cast.png (its portraits at 256, 120 and 64 px and
// the player avatars) and photos.png. Returns false on a write error.
bool WritePreviewSheets(const std::filesystem::path& folder, const Catalog* catalog = nullptr);

}  // namespace content_gen
