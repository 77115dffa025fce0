// The few JNI habits every call of the bridge follows: the thread's JNIEnv (attaching
// threads the VM does not know), a local frame around each call so no local reference
// outlives it, and an exception check after each call that clears the Java exception and
// raises it as PelagorJavaError.
#pragma once

#include "sdk/pelagor_java_backend.h"

#include <jni.h>

#include <string>
#include <string_view>

namespace chatgame::jni {

inline constexpr jint kJniVersion = JNI_VERSION_1_6;

// The calling thread's JNIEnv. A thread the VM does not know is attached (as a daemon, so
// it never holds the VM up) and detached again when it ends. Null, logged, if that fails.
JNIEnv* EnvForThisThread(JavaVM* vm);

// If a Java exception is pending: clears it and throws PelagorJavaError naming `what`
// and the exception (its toString, e.g. "java.lang.IllegalStateException: ...").
void ThrowIfJavaException(JNIEnv* env, std::string_view what);

// The object's toString, for log lines; `fallback` if it is null or toString fails.
std::string DescribeObject(JNIEnv* env, jobject object, std::string_view fallback);

// Every local reference made while it lives is freed when it goes.
class LocalFrame {
 public:
  // Room for the references one call makes; throws PelagorJavaError if the VM has none.
  LocalFrame(JNIEnv* env, jint capacity);
  ~LocalFrame();
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;

 private:
  JNIEnv* m_Env;
};

// "com.pelagor.common.X" -> "com/pelagor/common/X", as FindClass and signatures spell it.
std::string SlashedName(std::string_view dottedName);

}  // namespace chatgame::jni
