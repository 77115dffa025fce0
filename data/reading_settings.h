// How the player likes to read the chats: the pace of the bubbles and the size of their
// text, chosen on the settings screen. Stored as numbers under "TextSpeed" and "TextSize";
// a missing, unknown or mistyped value reads as the normal choice, so a store written by
// another version never changes how the chat behaves.
#pragma once

namespace chatgame {

enum class TextSpeed : int { Normal = 0, Fast = 1, Instant = 2 };
enum class TextSize : int { Normal = 0, Large = 1 };

class ReadingSettings {
 public:
  static constexpr const char* kSpeedKey = "TextSpeed";
  static constexpr const char* kSizeKey = "TextSize";
  static constexpr float kLargeTextScale = 1.25f;

  static TextSpeed Speed();
  static void SetSpeed(TextSpeed speed);
  static TextSize Size();
  static void SetSize(TextSize size);

  // What the chat's waits are multiplied by: 1 normal, 0.5 fast, 0 instant.
  static float DelayScale();
  static bool IsInstant() { return Speed() == TextSpeed::Instant; }
  // What the chat's type (bubbles, names, replies) is multiplied by: 1 or 1.25.
  static float TextScale();
  // A size of the chat's type at the chosen scale, in whole pixels.
  static int Scaled(int size);
  static float Scaled(float length);
};

}  // namespace chatgame
