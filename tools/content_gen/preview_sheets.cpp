// Grids of motifs, face traits and the cast for a quick look.
#include "tools/content_gen/preview_sheets.h"

#include <functional>

#include "tools/content_gen/gen_log.h"
#include "tools/content_gen/image_writer.h"
#include "tools/content_gen/motif_kit.h"
#include "tools/content_gen/motif_painter.h"
#include "tools/content_gen/picture_painter.h"
#include "tools/content_gen/photo_painter.h"
#include "tools/content_gen/portrait_painter.h"

namespace content_gen {
namespace {

const Rgba kLabel = style::kText;

// Every word of every trait on one row each, the rest of the face held still, so an
// author sees what a word changes.
Canvas TraitSheet(TextPainter& text) {
  // One row of the sheet. The words are borrowed from the name lists, not copied, and set writes
  // the trait for a column's index into otherwise fixed traits.
  struct Row {
    const char* title;
    const std::vector<std::string>* words;
    std::function<void(PortraitTraits&, size_t)> set;
    const char* motif;
  };
  // Each setter casts the column index straight to the enum, so a name list must keep its enum's
  // declaration order: in the eyes row, index 2 has to be the word for Sparkle. The extras setter
  // replaces the whole list, so a column shows one extra alone.
  const std::vector<Row> rows{
      {"face", &FaceShapeNames(), [](PortraitTraits& t, size_t i) { t.shape = static_cast<FaceShape>(i); }, "girl"},
      {"eyes", &EyeStyleNames(), [](PortraitTraits& t, size_t i) { t.eyes = static_cast<EyeStyle>(i); }, "girl"},
      {"brows", &BrowStyleNames(), [](PortraitTraits& t, size_t i) { t.brows = static_cast<BrowStyle>(i); }, "boy"},
      {"mouth", &MouthStyleNames(), [](PortraitTraits& t, size_t i) { t.mouth = static_cast<MouthStyle>(i); }, "boy"},
      {"skin", &SkinToneNames(), [](PortraitTraits& t, size_t i) { t.skin = static_cast<SkinTone>(i); }, "woman"},
      {"hair", &HairStyleNames(), [](PortraitTraits& t, size_t i) { t.hair = static_cast<HairStyle>(i); }, "woman"},
      {"outfit", &OutfitNames(), [](PortraitTraits& t, size_t i) { t.outfit = static_cast<Outfit>(i); }, "man"},
      {"extras", &ExtraNames(), [](PortraitTraits& t, size_t i) { t.extras = std::vector<Extra>{static_cast<Extra>(i)}; }, "man"},
  };
  const int cell = 200, label = 30, head = 110;
  size_t columns = 0;
  // The longest row sets the width. With one word for each of the 16 extras that is 110 + 200 * 16
  // = 3310 pixels; shorter rows leave the rest blank.
  for (const Row& r : rows) columns = std::max(columns, r.words->size());
  Canvas sheet(head + cell * static_cast<int>(columns), (cell + label) * static_cast<int>(rows.size()));
  sheet.Clear(style::kBackground);
  for (size_t y = 0; y < rows.size(); ++y) {
    const Row& row = rows[y];
    const float top = static_cast<float>(y * (cell + label));
    text.DrawCentered(sheet, row.title, {head * 0.5f, top + cell * 0.5f}, 28, head - 10, kLabel, FontWeight::Bold);
    for (size_t x = 0; x < row.words->size(); ++x) {
      PortraitTraits t;
      // Every trait is given a value here, because one left open would be chosen from the name and
      // could blur what the row is meant to compare.
      t.shape = FaceShape::Oval;
      t.eyes = EyeStyle::Dot;
      t.brows = BrowStyle::Soft;
      t.mouth = MouthStyle::Smile;
      t.skin = SkinTone::Light;
      t.hair = HairStyle::Short;
      t.hairColor = Hex(0x5B4038);
      t.outfit = Outfit::Vee;
      // A present but empty list means no extras at all; leaving it unset would let the resolver
      // pick some.
      t.extras = std::vector<Extra>{};
      // Must run before the row's setter. After it, this line would put Bob in every column of the
      // hair row, whose motif is woman.
      if (std::string(row.motif) != "man") t.hair = HairStyle::Bob;
      row.set(t, x);
      const float left = static_cast<float>(head + x * cell);
      // The same seed name in each cell keeps anything still derived from it equal along a row.
      // The portrait is 188 pixels wide, with a margin of 6 on either side of its 200-pixel cell.
      DrawPortraitInto(sheet, {"trait", Hex(0xC3B2FF), "", row.motif, t}, text, cell - 12, {left + 6, top + 6});
      text.DrawCentered(sheet, (*row.words)[x], {left + cell * 0.5f, top + cell + label * 0.35f}, 22, cell - 8, kLabel);
    }
  }
  return sheet;
}

// The catalog's people as the game shows them: 256 px, a chat avatar (120) and a small
// one (64), then the player avatars.
Canvas CastSheet(const Catalog& catalog, TextPainter& text) {
  const int columns = 7, cellW = 280, cellH = 460;
  const size_t people = catalog.portraits.size();
  // Rounds up: 8 people give (8 + 6) / 7 = 2 rows, and none give 0.
  const int peopleRows = static_cast<int>((people + columns - 1) / columns);
  const int avatarCell = 140;
  // Rounds up in pixels: a sheet 1960 wide holds 14 avatars of 140, so 15 of them give (2100 +
  // 1959) / 1960 = 2 rows.
  const int avatarRows = static_cast<int>((catalog.avatars.size() * avatarCell + columns * cellW - 1) / (columns * cellW));
  // The 50 extra pixels per avatar row hold the caption, and the final 20 is the gap above the
  // avatars. Both numbers are used again where the avatars are placed, so change them together.
  Canvas sheet(columns * cellW, peopleRows * cellH + avatarRows * (avatarCell + 50) + 20);
  sheet.Clear(style::kBackground);
  for (size_t i = 0; i < people; ++i) {
    const PortraitEntry& p = catalog.portraits[i];
    const PortraitLook look{p.FaceSeed(), p.color, p.initial, p.motif, p.traits};
    // Whole-number division picks the cell: person 8 is in column 1, row 1, so left is 292 and top
    // is 472.
    const float left = static_cast<float>((i % columns) * cellW) + 12, top = static_cast<float>((i / columns) * cellH) + 12;
    DrawPortraitInto(sheet, look, text, kPortraitSize, {left, top});
    text.DrawCentered(sheet, p.name, {left + 128, top + 256 + 24}, 30, 250, kLabel, FontWeight::Bold);
    // Both small sizes are painted afresh, not shrunk from the large one, and end on the same
    // line: 310 + 120 and 366 + 64 are both 430.
    DrawPortraitInto(sheet, look, text, 120, {left, top + 310});
    DrawPortraitInto(sheet, look, text, 64, {left + 150, top + 366});
  }
  const float avatarsTop = static_cast<float>(peopleRows * cellH) + 20;
  const int perRow = columns * cellW / avatarCell;
  for (size_t i = 0; i < catalog.avatars.size(); ++i) {
    const AvatarEntry& a = catalog.avatars[i];
    const float left = static_cast<float>((i % perRow) * avatarCell) + 10;
    const float top = avatarsTop + static_cast<float>((i / perRow) * (avatarCell + 50));
    // The seed comes from the id, not the position, so reordering the avatars does not change
    // their faces.
    DrawPortraitInto(sheet, {"avatar" + std::to_string(a.id), a.color, a.initial, a.motif, a.traits}, text, 120, {left, top});
    text.DrawCentered(sheet, "avatar " + std::to_string(a.id), {left + 60, top + 140}, 22, 130, kLabel);
  }
  return sheet;
}

Canvas PhotoSheet(const Catalog& catalog, TextPainter& text) {
  const int columns = 2, gap = 16;
  const int n = static_cast<int>(catalog.photos.size());
  // At least one row, so a catalog without photos still gives a blank sheet of normal size.
  const int rows = std::max(1, (n + columns - 1) / columns);
  Canvas sheet(columns * (kPhotoWidth + gap) + gap, rows * (kPhotoHeight + gap) + gap);
  sheet.Clear(style::kBackground);
  for (int i = 0; i < n; ++i) {
    Canvas photo = PaintPhoto(catalog.photos[static_cast<size_t>(i)], catalog, text);
    sheet.DrawLayer(photo, gap + (i % columns) * (kPhotoWidth + gap), gap + (i / columns) * (kPhotoHeight + gap));
  }
  return sheet;
}

}  // namespace

// An empty error string means success so far. The first failure skips the remaining sheets, is
// logged once at the end and makes the result false; files already written stay in the folder.
bool WritePreviewSheets(const std::filesystem::path& folder, const Catalog* catalog) {
  const auto& table = MotifTable();
  const int cell = 200, columns = 8;
  const int rows = static_cast<int>((table.size() + columns - 1) / columns);
  Canvas sheet(cell * columns, cell * std::max(rows, 1));
  sheet.Clear(style::kBackground);
  for (size_t i = 0; i < table.size(); ++i) {
    // Centre of the motif's cell: motif 9 is in column 1, row 1, so its centre is at 300, 300.
    float cx = (i % columns) * cell + cell * 0.5f, cy = (i / columns) * cell + cell * 0.5f;
    sheet.Fill(RoundRect({cx, cy}, cell * 0.46f, cell * 0.46f, 18), Paint::Linear({0, cy - 90}, Hex(0xFFF6EE), {0, cy + 90}, Hex(0xFFE4EC)));
    // The scale is 200 * 0.0085 = 1.7, so 100 drawing units take 170 pixels, inside the 184-pixel
    // tile. The scope closes with each pass, so the next tile is placed in sheet pixels again.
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
    // Each pair is a motif and a palette, and both go into the file name, as in
    // picture_cat_warm.jpg, so one motif can appear under several palettes without overwriting
    // itself.
    error = SaveJpg(PaintPicture({std::string("sample_") + s[0], s[0], s[1]}),
                    folder / (std::string("picture_") + s[0] + "_" + s[1] + ".jpg"));
  }
  TextPainter text;
  if (error.empty()) error = SavePng(TraitSheet(text), folder / "portraits.png");
  // The catalog may be null, so it is tested before it is dereferenced; without one, this sheet
  // and the photo sheet are left out and that is no error.
  if (catalog && error.empty()) error = SavePng(CastSheet(*catalog, text), folder / "cast.png");
  if (catalog && error.empty()) error = SavePng(PhotoSheet(*catalog, text), folder / "photos.png");
  if (!error.empty()) {
    genlog::Error(error);
    return false;
  }
  return true;
}

}  // namespace content_gen
