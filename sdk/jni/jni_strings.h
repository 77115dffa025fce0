// Text across the JNI boundary. Java strings travel as UTF-16 (NewString, GetStringChars):
// JNI's "UTF" calls speak modified UTF-8, which writes characters outside the BMP (emoji)
// and NUL differently from the UTF-8 the game uses, and -Xcheck:jni rejects real UTF-8.
#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

namespace chatgame::jni {

// Broken UTF-8 (content may hold it) becomes U+FFFD, one per maximal ill-formed subpart.
std::u16string Utf8ToUtf16(std::string_view utf8);
// A lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);

// A new local reference to a Java string; throws PelagorJavaError if the VM cannot make it.
jstring ToJavaString(JNIEnv* env, std::string_view utf8);
// The text of a Java string; an empty optional for null. Throws PelagorJavaError if the VM
// cannot hand out the characters.
std::optional<std::string> FromJavaString(JNIEnv* env, jstring text);

}  // namespace chatgame::jni
