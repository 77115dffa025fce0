// Grids of motifs for a quick look.
#include "tools/content_gen/preview_sheets.h"

#include "tools/content_gen/gen_log.h"
#include "tools/content_gen/image_writer.h"
#include "tools/content_gen/motif_kit.h"
#include "tools/content_gen/motif_painter.h"

namespace content_gen {

bool WritePreviewSheets(const std::filesystem::path& folder) {
  const auto& table = MotifTable();
  const int cell = 200, columns = 8;
  const int rows = static_cast<int>((table.size() + columns - 1) / columns);
  Canvas sheet(cell * columns, cell * std::max(rows, 1));
  sheet.Clear(style::kBackground);
  for (size_t i = 0; i < table.size(); ++i) {
    float cx = (i % columns) * cell + cell * 0.5f, cy = (i / columns) * cell + cell * 0.5f;
    sheet.Fill(RoundRect({cx, cy}, cell * 0.46f, cell * 0.46f, 18), Paint::Linear({0, cy - 90}, Hex(0xFFF6EE), {0, cy + 90}, Hex(0xFFE4EC)));
    TransformScope scope(sheet, Transform{{cx, cy}, cell * 0.0085f, 0});
    sheet.Fill(Ellipse({0, 47}, 30, 4), WithAlpha(style::kInk, 0.12f), {2, 1});
    table[i].draw(sheet);
  }
  std::string error = SavePng(sheet, folder / "motifs.png");
  if (!error.empty()) {
    genlog::Error(error);
    return false;
  }
  return true;
}

}  // namespace content_gen
