/*
 * Estimates the width of a reply by adding up advances in thousandths of an em and scaling the sum
 * to kReplyTypeSize. ReplyLineWidth walks the text with decode, which turns the bytes at an index
 * into one code point and moves the index on.
 */
#include "tools/chat_script/reply_width.h"

#include <cstdint>

namespace chat_script {

namespace {

// Noto Sans CJK SC Bold advances of U+0020..U+007E, per 1000 units of the em.
constexpr uint16_t kAsciiAdvance[95] = {
    227, 370, 574, 590, 590, 963, 740, 325, 378, 378, 507, 590, 325, 370, 325, 387,   //  !"#$%&'()*+,-./
    590, 590, 590, 590, 590, 590, 590, 590, 590, 590, 325, 325, 590, 590, 590, 514,   // 0-9 :;<=>?
    1007, 641, 681, 656, 714, 615, 585, 717, 757, 330, 568, 686, 578, 853, 749, 770,  // @A-O
    667, 770, 682, 624, 625, 748, 619, 915, 627, 580, 613, 378, 387, 378, 590, 567,   // P-Z [\]^_
    626, 591, 644, 527, 644, 581, 372, 597, 640, 304, 306, 604, 315, 964, 641, 626,   // `a-o
    644, 644, 436, 495, 421, 637, 576, 863, 562, 574, 511, 378, 296, 378, 590};       // p-z {|}~

// Expects valid UTF-8 and i inside the text. A sequence cut off at the end still moves i past it,
// so the caller's loop ends.
char32_t decode(std::string_view s, size_t& i) {
  auto c = static_cast<unsigned char>(s[i]);
  size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
  char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
  for (size_t k = 1; k < len && i + k < s.size(); ++k) cp = cp << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  i += len;
  return cp;
}

}  // namespace

// "中" is one code point above 0x2000: 1000 units, or 55 px. The zero-width cases must be tested
// before that range, which contains U+200B and U+FEFF.
float ReplyLineWidth(std::string_view utf8) {
  float units = 0;
  for (size_t i = 0; i < utf8.size();) {
    char32_t cp = decode(utf8, i);
    if (cp >= 0x20 && cp < 0x7F) units += kAsciiAdvance[cp - 0x20];
    else if (cp < 0x20 || cp == 0x7F || (cp >= 0x300 && cp < 0x370) || cp == 0x200B || cp == 0xFEFF) continue;
    else if (cp >= 0x2000) units += 1000;  // punctuation, symbols, CJK, full-width forms, emoji
    else units += 700;
  }
  return units * kReplyTypeSize / 1000;
}

}  // namespace chat_script
