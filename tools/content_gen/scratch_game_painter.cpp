// A birthday-desk backdrop in the game's pastels, cards in cream with a coloured ribbon and
// a handwritten-feeling message, foil layers with a sheen and sparkles that say what to do,
// and a glossy coin.
#include "tools/content_gen/scratch_game_painter.h"

#include "tools/content_gen/art_style.h"
#include "tools/content_gen/rng.h"

#include <cmath>
#include <string>

namespace content_gen {
namespace {

using namespace style;

// Paints the sprites of the scratch game: one backdrop shared by all skins, then a card picture, a
// foil layer and a coin for each skin. Picture and Layer both use CardShape, whose corner radius
// is kCorner, on canvases of one size, so the foil covers the card exactly. Symbol and MessageOf
// choose by the skin's motif and fall back to a heart and a thank-you text for a motif they don't
// know. Each painter fills from back to front and returns a finished canvas, which
// PaintScratchGameSheet pairs with its sprite name.
constexpr float kCorner = 46;

// What each card says, by its skin's motif.
struct Message {
  const char* ribbon;
  const char* headline;
  const char* line;
  const char* ticket;
  const char* signature;
};

// The returned pointers refer to string literals, which live as long as the program, so a Message
// can be copied and kept freely. A new motif needs a case both here and in Symbol.
Message MessageOf(const std::string& motif) {
  if (motif == "lucky") return {"幸运刮刮卡", "恭喜你 中奖啦！", "巷口小卖部 · 周年回馈", "奶茶第二杯半价", "—— 小卖部王阿姨"};
  if (motif == "stars") return {"星星许愿卡", "愿望会成真", "今晚的星星都在为你亮", "许愿一次 · 永久有效", "—— 夜空"};
  return {"朵朵的回礼", "谢谢你，我的军师！", "生日会多亏有你帮忙", "奶茶兑换券 × 1", "—— 朵朵"};
}

ShapeRef Symbol(const std::string& motif, Vec at, float size) {
  if (motif == "stars") return Star(at, size * 0.55f, size * 0.24f, 5);
  if (motif == "lucky") {
    std::vector<ShapeRef> leaves;
    // Each of the four hearts sits 0.26 of the size from the middle and is turned about its own
    // centre until its tip points to the middle. For i = 0 the heart lies below and is turned by
    // pi, so its tip points up.
    for (int i = 0; i < 4; ++i) leaves.push_back(Turned(Heart(Polar(at, size * 0.26f, i * kPi / 2 + kPi / 2), size * 0.5f), i * kPi / 2 + kPi, Polar(at, size * 0.26f, i * kPi / 2 + kPi / 2)));
    return Union(std::move(leaves));
  }
  return Heart(at, size);
}

Canvas Backdrop() {
  Canvas c(kScratchBackdropWidth, kScratchBackdropHeight);
  const float w = float(c.Width()), h = float(c.Height());
  c.FillBackground(Paint::Linear3({0, 0}, Hex(0xFFE9F0), Hex(0xF6EEFB), {0, h}, Hex(0xE6F1FB)));
  // A soft gingham tablecloth.
  for (float x = 0; x < w; x += 40) c.Fill(RectFromTo(x, 0, x + 20, h), WithAlpha(kWhite, 0.22f));
  for (float y = 0; y < h; y += 40) c.Fill(RectFromTo(0, y, w, y + 20), WithAlpha(kWhite, 0.18f));
  // Confetti, the same every build.
  Rng rng(0x73637261u);
  const Rgba inks[] = {kPink, kYellow, kMint, kLavender, kSky, kPeach};
  for (int i = 0; i < 70; ++i) {
    // The colour follows i % 6 and the shape follows i % 3, so the round pieces only come in the
    // colours at 0 and 3, pink and lavender.
    Vec at{rng.Range(0, w), rng.Range(0, h)};
    Rgba ink = WithAlpha(inks[i % 6], rng.Range(0.45f, 0.8f));
    if (i % 3 == 0) c.Fill(Circle(at, rng.Range(2, 4)), ink);
    else c.Fill(RoundRect(at, rng.Range(2, 3.4f), rng.Range(4.6f, 7.4f), 1.4f, rng.Range(0, kPi)), ink);
  }
  // A few twinkles round where the card lies.
  const Vec twinkles[] = {{32, 127}, {333, 153}, {20, 413}, {341, 467}, {53, 603}, {313, 600}};
  for (Vec t : twinkles) c.Fill(Star(t, 8, 2.5f, 4), WithAlpha(kWhite, 0.9f));
  // The card's shadow on the desk, where the game lays it.
  const float scale = w / 10.8f;
  // The backdrop has 360 / 10.8 = 33.3 pixels to a world unit, so a drop of 1.1 units puts the
  // card's centre about 37 pixels below the middle.
  const Vec card{w / 2, h / 2 + kScratchCardDrop * scale};
  // Dividing by 200 turns the card's pixels into half its size in world units, at 100 pixels a
  // unit: 860 gives 4.3 units, or about 143 pixels here. The radius of 15 is roughly kCorner at
  // this smaller scale.
  c.Fill(RoundRect(card + Vec{0, 4}, kScratchCardWidth / 200.0f * scale, kScratchCardHeight / 200.0f * scale, 15),
         WithAlpha(Hex(0x8E6F9E), 0.3f), {7, 1});
  return c;
}

ShapeRef CardShape(Vec centre) { return RoundRect(centre, kScratchCardWidth / 2.0f, kScratchCardHeight / 2.0f, kCorner); }

// A dashed rounded frame: short bars round the rectangle's edge.
void Dashes(Canvas& c, Vec centre, float halfW, float halfH, const Rgba& ink, float width = 4, float dash = 22) {
  // Dashes begin 20 pixels in from the corner and repeat every 1.8 dash lengths, so a dash of 22
  // comes every 39.6 pixels. Only the start of a dash is checked against the limit, so the last
  // one may run past the corner by up to dash - 20. Opposite sides share a loop and so stay in
  // step.
  for (float x = centre.x - halfW + 20; x < centre.x + halfW - 20; x += dash * 1.8f) {
    c.Fill(Capsule({x, centre.y - halfH}, {x + dash, centre.y - halfH}, width / 2), ink);
    c.Fill(Capsule({x, centre.y + halfH}, {x + dash, centre.y + halfH}, width / 2), ink);
  }
  for (float y = centre.y - halfH + 20; y < centre.y + halfH - 20; y += dash * 1.8f) {
    c.Fill(Capsule({centre.x - halfW, y}, {centre.x - halfW, y + dash}, width / 2), ink);
    c.Fill(Capsule({centre.x + halfW, y}, {centre.x + halfW, y + dash}, width / 2), ink);
  }
}

Canvas Picture(const MiniGameSkinEntry& skin, TextPainter& text) {
  Canvas c(kScratchCardWidth, kScratchCardHeight);
  const Vec o{c.Width() / 2.0f, c.Height() / 2.0f};
  const Message msg = MessageOf(skin.motif);
  // The gradient's ends at 560 above and below the centre are the card's top and bottom edges.
  c.Fill(CardShape(o), Paint::Linear({o.x, o.y - 560}, Hex(0xFFFCF6), {o.x, o.y + 560}, Lighten(skin.color, 0.86f)));
  c.Fill(Outline(RoundRect(o, 400, 528, 30), 3), WithAlpha(skin.color, 0.45f));
  // The ribbon with the card's name.
  const float ribbonY = o.y - 430;
  // The radius equals the half height, which makes the ribbon a pill. Its shadow is filled first,
  // 6 pixels lower.
  c.Fill(RoundRect({o.x, ribbonY + 6}, 270, 58, 58), WithAlpha(Darken(skin.color, 0.4f), 0.25f), {8, 1});
  c.Fill(RoundRect({o.x, ribbonY}, 270, 58, 58), Paint::Linear({o.x, ribbonY - 58}, Lighten(skin.color, 0.15f), {o.x, ribbonY + 58}, skin.color));
  text.DrawCentered(c, msg.ribbon, {o.x, ribbonY}, 54, 480, kWhite, FontWeight::Bold);
  // The symbol, with a halo.
  const Vec symbol{o.x, o.y - 200};
  // The halo fades to zero opacity at 118, the radius of the circle itself, so no rim shows.
  c.Fill(Circle(symbol, 118), Paint::Radial(symbol, 118, WithAlpha(skin.accent, 0.28f), WithAlpha(skin.accent, 0)));
  c.Fill(Moved(Symbol(skin.motif, symbol, 150), {0, 6}), WithAlpha(Darken(skin.accent, 0.4f), 0.25f), {6, 1});
  c.Fill(Symbol(skin.motif, symbol, 150), Paint::Linear({symbol.x - 60, symbol.y - 60}, Lighten(skin.accent, 0.3f), {symbol.x + 60, symbol.y + 70}, skin.accent));
  // Subtracting 2.5, the middle of 0 to 5, spreads the six stars evenly to both sides of straight
  // up, 0.5 radians apart.
  for (int i = 0; i < 6; ++i) c.Fill(Star(Polar(symbol, 150, -kPi / 2 + (i - 2.5f) * 0.5f), 12, 4, 4), WithAlpha(kGold, 0.9f));
  // The message.
  text.DrawCentered(c, msg.headline, {o.x, o.y + 0}, 72, 760, kText, FontWeight::Bold);
  text.DrawCentered(c, msg.line, {o.x, o.y + 92}, 42, 740, kSecondaryText);
  // The ticket: a dashed box with the prize.
  const Vec ticket{o.x, o.y + 250};
  c.Fill(RoundRect(ticket, 330, 82, 26), WithAlpha(Lighten(skin.color, 0.6f), 0.9f));
  // The dashed frame is 12 pixels smaller than the box on each side, so it runs just inside it.
  Dashes(c, ticket, 318, 70, WithAlpha(skin.color, 0.9f));
  text.DrawCentered(c, msg.ticket, ticket, 52, 600, Darken(skin.color, 0.35f), FontWeight::Bold);
  text.DrawCentered(c, msg.signature, {o.x + 170, o.y + 420}, 40, 420, kText);
  // Confetti in the corners.
  Rng rng(0x70696374u + uint32_t(skin.key.size() * 131 + skin.key[0]));
  // The seed uses only the key's length and first character, so skins that share both get the same
  // scatter.
  const Rgba inks[] = {kPink, kYellow, kMint, kLavender, kSky};
  for (int i = 0; i < 26; ++i) {
    float side = i % 2 ? 1.0f : -1.0f;
    // Dots stay between 300 and 395 pixels from the middle line and within 520 of the centre's
    // height. Even the largest, of radius 8, stays inside the card, whose half size is 430 by 560.
    Vec at{o.x + side * rng.Range(300, 395), o.y + rng.Range(-520, 520)};
    c.Fill(Circle(at, rng.Range(4, 8)), WithAlpha(inks[i % 5], 0.8f));
  }
  return c;
}

Canvas Layer(const MiniGameSkinEntry& skin, TextPainter& text) {
  Canvas c(kScratchCardWidth, kScratchCardHeight);
  const Vec o{c.Width() / 2.0f, c.Height() / 2.0f};
  const Rgba foil = Mix(Hex(0xD9D6E4), skin.color, 0.35f);
  ShapeRef card = CardShape(o);
  c.Fill(card, Paint::Linear3({0, 0}, Lighten(foil, 0.35f), foil, {float(c.Width()), float(c.Height())}, Lighten(foil, 0.2f)));
  // Diagonal sheen.
  for (int i = -3; i < 8; ++i) {
    // Bands lean 500 pixels to the right on their way down, so some must start left of the card to
    // reach its lower left part: the one at -450 ends at 50.
    float x = float(i) * 150;
    ShapeRef band = Polygon({{x, 0}, {x + 60, 0}, {x + 60 + 500, float(c.Height())}, {x + 500, float(c.Height())}});
    // Cutting the band with the card keeps the sheen off the transparent corners. For a negative
    // odd i the remainder is -1, which also counts as true, so strong and weak bands keep
    // alternating.
    c.Fill(Intersect(band, card), WithAlpha(kWhite, i % 2 ? 0.14f : 0.24f));
  }
  // Sparkles on the foil.
  Rng rng(0x666F696Cu + uint32_t(skin.key[0]));
  for (int i = 0; i < 34; ++i) {
    // The margin of 60 keeps the largest sparkle, of radius 13, well inside the foil's edge.
    Vec at{rng.Range(60, c.Width() - 60.0f), rng.Range(60, c.Height() - 60.0f)};
    c.Fill(Star(at, rng.Range(6, 13), 2.5f, 4), WithAlpha(kWhite, rng.Range(0.5f, 0.9f)));
  }
  Dashes(c, o, kScratchCardWidth / 2.0f - 34, kScratchCardHeight / 2.0f - 34, WithAlpha(kWhite, 0.85f), 5, 26);
  // The badge that says what to do.
  const Vec badge{o.x, o.y - 60};
  c.Fill(Circle(badge + Vec{0, 8}, 150), WithAlpha(Darken(foil, 0.4f), 0.25f), {10, 1});
  c.Fill(Circle(badge, 150), Paint::Radial(badge, 150, Lighten(skin.color, 0.35f), skin.color));
  c.Fill(Outline(Circle(badge, 132), 4), WithAlpha(kWhite, 0.8f));
  c.Fill(Symbol(skin.motif, badge + Vec{0, -38}, 92), WithAlpha(kWhite, 0.95f));
  text.DrawCentered(c, "刮开", badge + Vec{0, 58}, 58, 220, kWhite, FontWeight::Bold);
  // The same words are drawn twice: a half transparent dark copy 2 right and 4 down, then the
  // white text, which would be hard to read on the pale foil alone. Change both strings together.
  text.DrawCentered(c, "刮开有惊喜", {o.x + 2, o.y + 204}, 84, 700, WithAlpha(Darken(foil, 0.45f), 0.5f), FontWeight::Bold);
  text.DrawCentered(c, "刮开有惊喜", {o.x, o.y + 200}, 84, 700, kWhite, FontWeight::Bold);
  text.DrawCentered(c, "按住来回刮，刮干净才看得全哦", {o.x, o.y + 310}, 38, 700, WithAlpha(Darken(foil, 0.55f), 0.9f));
  return c;
}

Canvas Coin(const MiniGameSkinEntry& skin) {
  Canvas c(kScratchCoinSize, kScratchCoinSize);
  // The coin sits 3 pixels above the canvas centre to leave room for its shadow, whose lowest
  // point is 72 + 7 + 62 = 141 of 150.
  const Vec o{kScratchCoinSize / 2.0f, kScratchCoinSize / 2.0f - 3};
  const float r = 62;
  const Rgba gold = Mix(kGold, skin.accent, 0.15f);
  c.Fill(Circle(o + Vec{3, 7}, r), WithAlpha(Darken(gold, 0.6f), 0.35f), {5, 1});
  c.Fill(Circle(o, r), Paint::Linear({o.x - r, o.y - r}, Lighten(gold, 0.45f), {o.x + r, o.y + r}, Darken(gold, 0.18f)));
  c.Fill(Outline(Circle(o, r - 3), 4), WithAlpha(Darken(gold, 0.3f), 0.6f));
  c.Fill(Outline(Circle(o, r - 14), 2.5f), WithAlpha(kWhite, 0.6f));
  c.Fill(Symbol(skin.motif, o + Vec{0, 2}, 58), WithAlpha(Darken(gold, 0.28f), 0.75f));
  // The gloss lies to the upper left, the side where the coin's gradient is lightest.
  c.Fill(Ellipse(o + Vec{-22, -26}, 20, 9, -0.7f), WithAlpha(kWhite, 0.6f));
  return c;
}

}  // namespace

std::vector<AtlasSprite> PaintScratchGameSheet(const MiniGameArtEntry& entry, TextPainter& text) {
  std::vector<AtlasSprite> sprites;
  sprites.push_back({"scratch_bg", Backdrop()});
  // Sprite names are made from the skin's key, so two skins with one key would give the same
  // names. Without skins the sheet holds just the backdrop.
  for (const MiniGameSkinEntry& skin : entry.skins) {
    sprites.push_back({"scratch_picture_" + skin.key, Picture(skin, text)});
    sprites.push_back({"scratch_layer_" + skin.key, Layer(skin, text)});
    sprites.push_back({"scratch_coin_" + skin.key, Coin(skin)});
  }
  return sprites;
}

}  // namespace content_gen
