// Grids of motifs for a quick look.
#include "tools/content_gen/preview_sheets.h"

#include "tools/content_gen/gen_log.h"
#include "tools/content_gen/image_writer.h"
#include "tools/content_gen/motif_kit.h"
#include "tools/content_gen/motif_painter.h"
#include "tools/content_gen/picture_painter.h"
#include "tools/content_gen/catalog.h"
#include "tools/content_gen/portrait_painter.h"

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
  // One picture per palette, plus the landscape motifs.
  const char* samples[][2] = {{"cat", "warm"}, {"cake", "pastel"}, {"umbrella", "cool"}, {"moon", "night"},
                              {"flower", "spring"}, {"leaf", "autumn"}, {"sea", "warm"}, {"city", "night"},
                              {"mountain", "cool"}, {"stars", "night"}, {"firework", "night"}, {"pizza", "autumn"}};
  for (auto& s : samples) {
    if (!error.empty()) break;
    error = SaveJpg(PaintPicture({std::string("sample_") + s[0], s[0], s[1]}),
                    folder / (std::string("picture_") + s[0] + "_" + s[1] + ".jpg"));
  }
  {
    TextPainter text;
    const char* motifs[] = {"girl", "boy", "woman", "man", "grandma", "grandpa", "cat", "dog", "robot", "", ""};
    const unsigned colours[] = {0xFF8FB1, 0x8EC5FF, 0xC3B2FF, 0x9FE3C5, 0xFFC8A2, 0xA9D4FF, 0xFFE08A, 0xB5E3A6, 0xE6E1EE, 0xFF8FB1, 0xFFF3DC};
    const char* initials[] = {"雨", "杰", "", "", "", "", "", "", "", "我", "林"};
    const int n = 11;
    Canvas faces(kPortraitSize * n + 8 * (n + 1), kPortraitSize + 16);
    faces.Clear(style::kBackground);
    for (int i = 0; i < n; ++i) {
      PortraitLook look{std::string("p") + std::to_string(i), Hex(colours[i]), initials[i], motifs[i]};
      DrawPortraitInto(faces, look, text, kPortraitSize, {8.0f + i * (kPortraitSize + 8), 8});
    }
    if (error.empty()) error = SavePng(faces, folder / "portraits.png");
  }
  if (!error.empty()) {
    genlog::Error(error);
    return false;
  }
  return true;
}

}  // namespace content_gen
