// Packing and the atlas description file.
#include "tools/content_gen/atlas_writer.h"

#include <algorithm>
#include <fstream>
#include <numeric>

#include <nlohmann/json.hpp>

#include "tools/content_gen/image_writer.h"

namespace content_gen {
namespace {

constexpr int kPadding = 2;
constexpr int kPixelsPerUnit = 100;

}  // namespace

// Fills rows from left to right and starts a new one when the next sprite would pass maxWidth.
// Rects are stored under the input index, so sorting does not change the caller's order.
AtlasLayout PackAtlas(const std::vector<std::pair<int, int>>& sizes, int maxWidth) {
  AtlasLayout layout;
  layout.rects.resize(sizes.size());
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  // The stable sort keeps equally tall sprites in input order, so the same input gives the same
  // sheet.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a].second > sizes[b].second; });
  int x = kPadding, y = kPadding, rowHeight = 0, widest = 0;
  for (size_t i : order) {
    auto [w, h] = sizes[i];
    // The second condition lets a sprite wider than maxWidth stay in a fresh row instead of first
    // leaving an empty one behind.
    if (x + w + kPadding > maxWidth && x > kPadding) {
      y += rowHeight + kPadding;
      x = kPadding;
      rowHeight = 0;
    }
    layout.rects[i] = {x, y, w, h};
    x += w + kPadding;
    // x already includes the padding to the right of the sprite, so none is added for the sheet's
    // edge.
    widest = std::max(widest, x);
    rowHeight = std::max(rowHeight, h);
  }
  // Sizes 10×20 and 10×10 in one row give 26×24, then 28×24 after rounding. An empty list ends up
  // as 4×4.
  layout.width = std::max(widest, 1);
  layout.height = std::max(y + rowHeight + kPadding, 1);
  // Round up to a multiple of 4: friendlier to GPUs, costs nothing.
  layout.width = (layout.width + 3) / 4 * 4;
  layout.height = (layout.height + 3) / 4 * 4;
  return layout;
}

std::string WriteAtlas(const std::string& atlasName, const std::vector<AtlasSprite>& sprites,
                       const std::filesystem::path& folder) {
  std::vector<std::pair<int, int>> sizes;
  int widest = 0;
  long long area = 0;
  for (const AtlasSprite& s : sprites) {
    sizes.emplace_back(s.image.Width(), s.image.Height());
    widest = std::max(widest, s.image.Width() + 2 * kPadding);
    // Widened before multiplying, so the total area of many large sprites does not overflow an
    // int.
    area += static_cast<long long>(s.image.Width() + kPadding) * (s.image.Height() + kPadding);
  }
  // Aim for a roughly square sheet no wider than 2048 unless one sprite needs more.
  int target = 256;
  while (target < 2048 && static_cast<long long>(target) * target < area * 1.3) target *= 2;
  // An area of 60,000 with 30 % to spare needs 78,000; 256 squared is 65,536, so the target
  // becomes 512.
  AtlasLayout layout = PackAtlas(sizes, std::max(target, widest));

  Canvas sheet(layout.width, layout.height);
  // The ordered type keeps keys as inserted, which fixes their order in the file.
  nlohmann::ordered_json doc;
  doc["texture"] = atlasName + ".png";
  doc["sprites"] = nlohmann::ordered_json::array();
  for (size_t i = 0; i < sprites.size(); ++i) {
    const AtlasSprite& s = sprites[i];
    const AtlasRect& r = layout.rects[i];
    sheet.DrawLayer(s.image, r.x, r.y);
    nlohmann::ordered_json e;
    e["name"] = s.name;
    e["x"] = r.x;
    e["y"] = r.y;
    e["w"] = r.w;
    e["h"] = r.h;
    e["pivot"] = {s.pivot[0], s.pivot[1]};
    if (s.border != std::array<int, 4>{0, 0, 0, 0}) e["border"] = {s.border[0], s.border[1], s.border[2], s.border[3]};
    e["ppu"] = kPixelsPerUnit;
    doc["sprites"].push_back(std::move(e));
  }
  // The picture goes first: if it fails, the description is not touched.
  std::string error = SavePng(sheet, folder / (atlasName + ".png"));
  if (!error.empty()) return error;
  std::filesystem::path json = folder / (atlasName + ".json");
  std::filesystem::path temp = json;
  temp += ".part";
  {
    // One sprite per line: readable in a diff, stable byte for byte.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << "{ \"texture\": " << doc["texture"].dump() << ", \"sprites\": [\n";
    for (size_t i = 0; i < doc["sprites"].size(); ++i) {
      out << "  " << doc["sprites"][i].dump() << (i + 1 < doc["sprites"].size() ? ",\n" : "\n");
    }
    out << "] }\n";
    if (!out) return "cannot write " + json.string();
  }
  // The block above has closed the stream, so the finished .part file can be handed over.
  return CommitFile(temp, json);
}

}  // namespace content_gen
