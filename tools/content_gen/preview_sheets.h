// Contact sheets of everything the generator can draw (every motif, face, icon and
// wallpaper style on one page each), for content authors choosing names.
#pragma once

#include <filesystem>

namespace content_gen {

// Writes motifs.png (and the other sheets) into `folder`. Returns false on a write error.
bool WritePreviewSheets(const std::filesystem::path& folder);

}  // namespace content_gen
