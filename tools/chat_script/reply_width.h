// How wide a reply looks on its button. The chat screen's reply labels are bold Noto
// Sans CJK SC, best fit 66 down to 55 px, line height 1.35 (chat/game_reply_bar_layout.cpp,
// widgets/style.h). A label is at most 120 px (one reply, two replies, three picture
// choices: full-width buttons 140 px tall) or 130 px (four picture choices: a 2 × 2 grid of
// 150 px buttons) tall, and 1.35 × 55 px already leaves no room for a second line: every
// label must fit one line at 55 px. The widths are the button widths less 56 px of
// padding on each side: 1080 − 2 × 48 − 112 = 872 px, and (984 − 24) / 2 − 112 = 368 px.
#pragma once

#include <string_view>

namespace chat_script {

inline constexpr float kReplyTypeSize = 55;
inline constexpr float kWideReplyRoom = 872;  // one or two replies, three picture choices
inline constexpr float kGridReplyRoom = 368;  // four picture choices
inline constexpr float kFitSlack = 0.5f;      // the text layout's own rounding tolerance

// Width in px of one line of `utf8` at the reply type size: the font's bold advances for
// ASCII, one em for CJK and everything else wide, 0.7 em for other letters.
float ReplyLineWidth(std::string_view utf8);

}  // namespace chat_script
