// JNI calls into the stand-in SDK's control class.
#include "tests/sdk_jni/stand_in_sdk.h"

#include "sdk/jni/jni_strings.h"
#include "sdk/jni/jni_support.h"
#include "tests/sdk_jni/test_jvm.h"

#include <gtest/gtest.h>

#include <sstream>

namespace sdk_jni_test {
namespace {

using chatgame::jni::ThrowIfJavaException;
using chatgame::jni::ToJavaString;

constexpr const char* kControlClass = "com.chatgame.standin.StandInSdk";

// No value becomes a Java null, which is distinct from an empty string.
jstring OptionalString(JNIEnv* env, const std::optional<std::string>& text) {
  return text ? ToJavaString(env, *text) : nullptr;
}

}  // namespace

StandInSdk::StandInSdk(jobject classLoader) : m_Env(TestJvm::Get().env()) {
  try {
    chatgame::jni::LocalFrame frame(m_Env, 8);
    jobject cls = nullptr;
    if (classLoader) {
      jclass loaderClass = m_Env->FindClass("java/lang/ClassLoader");
      ThrowIfJavaException(m_Env, "FindClass ClassLoader");
      jmethodID loadClass = m_Env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
      ThrowIfJavaException(m_Env, "ClassLoader.loadClass");
      // loadClass takes the dotted name, while FindClass below needs slashes, as in
      // com/chatgame/standin/StandInSdk.
      cls = m_Env->CallObjectMethod(classLoader, loadClass, ToJavaString(m_Env, kControlClass));
    } else {
      cls = m_Env->FindClass(chatgame::jni::SlashedName(kControlClass).c_str());
    }
    ThrowIfJavaException(m_Env, "StandInSdk class");
    // The local reference ends with the frame, so a global one is needed to keep the class for
    // later calls.
    m_Class = static_cast<jclass>(m_Env->NewGlobalRef(cls));
    ThrowIfJavaException(m_Env, "NewGlobalRef");
  } catch (const std::exception& e) {
    // m_Class stays null after a failed lookup, and later control calls then report a failure
    // instead of using it.
    ADD_FAILURE() << e.what();
  }
  // The Java side keeps static state that outlives this object, so what an earlier test left is
  // cleared.
  Reset();
}

StandInSdk::~StandInSdk() {
  if (m_Class) m_Env->DeleteGlobalRef(m_Class);
}

template <class Body>
void StandInSdk::Control(const char* name, const char* signature, Body&& body) {
  if (!m_Class) {
    ADD_FAILURE() << "no stand-in SDK";
    return;
  }
  std::string what = std::string("StandInSdk.") + name;
  try {
    chatgame::jni::LocalFrame frame(m_Env, 8);
    jmethodID method = m_Env->GetStaticMethodID(m_Class, name, signature);
    // Checked before the body runs, because a failed lookup leaves no usable method ID.
    ThrowIfJavaException(m_Env, what);
    body(method);
    ThrowIfJavaException(m_Env, what);
  } catch (const std::exception& e) {
    ADD_FAILURE() << e.what();
  }
}

void StandInSdk::Reset() {
  Control("reset", "()V", [&](jmethodID method) { m_Env->CallStaticVoidMethod(m_Class, method); });
}

std::vector<std::string> StandInSdk::TakeCalls() {
  std::vector<std::string> calls;
  Control("takeCalls", "()Ljava/lang/String;", [&](jmethodID method) {
    auto joined = static_cast<jstring>(m_Env->CallStaticObjectMethod(m_Class, method));
    // Has to come before the string is read, since most JNI calls are not allowed while an
    // exception is pending.
    ThrowIfJavaException(m_Env, "StandInSdk.takeCalls");
    std::istringstream lines(chatgame::jni::FromJavaString(m_Env, joined).value_or(""));
    // One call per line: "a()\nb()" gives two entries, and empty or null text gives none.
    for (std::string line; std::getline(lines, line);) calls.push_back(line);
  });
  return calls;
}

void StandInSdk::ThrowOn(const std::string& methodName) {
  Control("throwOn", "(Ljava/lang/String;)V", [&](jmethodID method) {
    m_Env->CallStaticVoidMethod(m_Class, method, ToJavaString(m_Env, methodName));
  });
}

void StandInSdk::SetAnswer(const std::string& methodName, const std::optional<std::string>& value) {
  Control("setAnswer", "(Ljava/lang/String;Ljava/lang/String;)V", [&](jmethodID method) {
    m_Env->CallStaticVoidMethod(m_Class, method, ToJavaString(m_Env, methodName), OptionalString(m_Env, value));
  });
}

void StandInSdk::SetConfig(const std::string& key, const std::string& value) {
  Control("setConfig", "(Ljava/lang/String;Ljava/lang/String;)V", [&](jmethodID method) {
    m_Env->CallStaticVoidMethod(m_Class, method, ToJavaString(m_Env, key), ToJavaString(m_Env, value));
  });
}

bool StandInSdk::HasListener() {
  bool has = false;
  Control("hasListener", "()Z",
          [&](jmethodID method) { has = m_Env->CallStaticBooleanMethod(m_Class, method) == JNI_TRUE; });
  return has;
}

int StandInSdk::ReachableHandedOut() {
  // Stays -1 if the control call fails, so a failure is not mistaken for "all released".
  int n = -1;
  Control("reachableHandedOut", "()I", [&](jmethodID method) { n = m_Env->CallStaticIntMethod(m_Class, method); });
  return n;
}

void StandInSdk::CallListenerFromThreads(int threads, int callsEach, int flag, int code,
                                         const std::optional<std::u16string>& errorMsg) {
  Control("callListenerFromThreads", "(IIIILjava/lang/String;)V", [&](jmethodID method) {
    jstring message = nullptr;
    if (errorMsg) {
      // Passes the UTF-16 units as they are, so a lone surrogate such as D83D reaches Java
      // unchanged. Going through UTF-8 would replace it.
      message = m_Env->NewString(reinterpret_cast<const jchar*>(errorMsg->data()), jsize(errorMsg->size()));
      ThrowIfJavaException(m_Env, "NewString");
    }
    m_Env->CallStaticVoidMethod(m_Class, method, jint(threads), jint(callsEach), jint(flag), jint(code), message);
  });
}

}  // namespace sdk_jni_test
