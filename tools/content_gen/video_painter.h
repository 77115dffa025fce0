// The game's short clips, by recipe: every frame drawn with the generator's shapes in the
// game's look, and a soft score synthesised to match.
//
//   chat_teaser  4 s, 360×640 at 24 fps: a chat pops in bubble by bubble (typing dots, a
//                white bubble from a friend, a rose reply, a picture, a heart), hearts float up.
#pragma once

#include <string>
#include <vector>

#include "tools/content_gen/video_writer.h"

namespace content_gen {

struct VideoRecipe {
  VideoSpec spec;
  FrameSource frames;
  std::vector<float> stereo;  // 44100 Hz, interleaved
};

// Unknown names give "chat_teaser" (the catalog reader already warned).
VideoRecipe MakeVideo(const std::string& recipe);

}  // namespace content_gen
