// UTF-8 <-> UTF-16 for JNI, decoding the way the Unicode standard recommends for bad input.
#include "sdk/jni/jni_strings.h"

#include "sdk/jni/jni_support.h"

namespace chatgame::jni {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Code points past U+FFFF need a surrogate pair. For U+1F600 the offset is 0xF600: its top ten
// bits, 0x3D, give D83D and its low ten, 0x200, give DE00.
void AppendCodePoint(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out += static_cast<char16_t>(cp);
  } else {
    cp -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (cp >> 10));
    out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
  }
}

// Splits the value into six-bit groups from the low end, with the lead byte showing the length:
// U+20AC becomes E2 82 AC. The callers must not pass a surrogate or a value past U+10FFFF, as
// neither is tested here.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  // Enough for any input: each byte yields at most one unit, and a four-byte sequence yields two.
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      out += static_cast<char16_t>(lead);
      ++i;
      continue;
    }
    // Length and the allowed range of the second byte (which rules out overlong forms,
    // surrogates and values past U+10FFFF).
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;
    char32_t cp = 0;
    // C0, C1, F5 and above, and stray continuation bytes match no branch. Length stays 0 and each
    // becomes one U+FFFD.
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, cp = lead & 0x0F;
      // E0 80 would spell a value below U+0800 in too many bytes, and ED A0 would begin the
      // surrogate U+D800, so both fail at the second byte.
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, cp = lead & 0x07;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    }
    if (length == 0) {
      out += kReplacement;
      ++i;
      continue;
    }
    size_t next = i + 1;
    bool complete = true;
    // Stops at the first bad or missing byte with next pointing at it. E2 82 41 gives one U+FFFD
    // and then "A"; a sequence cut off by the end of the text gives one U+FFFD.
    for (int k = 1; k < length; ++k, ++next) {
      auto byte = next < utf8.size() ? static_cast<unsigned char>(utf8[next]) : 0;
      bool ok = next < utf8.size() && (k == 1 ? byte >= low && byte <= high : IsContinuation(byte));
      if (!ok) {
        complete = false;
        break;
      }
      cp = (cp << 6) | (byte & 0x3F);
    }
    // A broken sequence is replaced as a whole up to the byte that broke it, which is read again.
    if (complete) {
      AppendCodePoint(out, cp);
    } else {
      out += kReplacement;
    }
    i = next;
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  // The worst case is three bytes per unit; a surrogate pair takes four bytes for two units.
  out.reserve(utf16.size() * 3);
  for (size_t i = 0; i < utf16.size(); ++i) {
    char32_t unit = utf16[i];
    // A high half counts as a pair when a low half follows: D83D DE00 gives 0x10000 + 0xF400 +
    // 0x200 = U+1F600. The bounds test comes first so the last unit never reads past the end.
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
      AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      AppendUtf8(out, kReplacement);
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

jstring ToJavaString(JNIEnv* env, std::string_view utf8) {
  std::u16string units = Utf8ToUtf16(utf8);
  static_assert(sizeof(jchar) == sizeof(char16_t));
  // The length is passed explicitly, so a NUL inside the text does not end the Java string.
  jstring text = env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
  ThrowIfJavaException(env, "NewString");
  return text;
}

std::optional<std::string> FromJavaString(JNIEnv* env, jstring text) {
  if (!text) return std::nullopt;
  // Counted in UTF-16 units, not characters. It is needed because GetStringChars does not promise
  // a terminating NUL.
  jsize length = env->GetStringLength(text);
  ThrowIfJavaException(env, "GetStringLength");
  const jchar* chars = env->GetStringChars(text, nullptr);
  ThrowIfJavaException(env, "GetStringChars");
  if (!chars) throw PelagorJavaError("GetStringChars gave no characters");
  // Converted before the release below, after which the characters may no longer be read.
  std::string utf8 = Utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(chars), size_t(length)));
  env->ReleaseStringChars(text, chars);
  return utf8;
}

}  // namespace chatgame::jni
