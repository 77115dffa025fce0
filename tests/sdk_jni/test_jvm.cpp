// The JVM of the JNI tests, and the sanitizer settings a JVM needs in the same process.
#include "tests/sdk_jni/test_jvm.h"

#include "sdk/jni/jni_strings.h"
#include "sdk/jni/jni_support.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

// LeakSanitizer counts the JVM's own allocations (never freed before exit) as leaks.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
#endif
// The JVM is not instrumented: under ThreadSanitizer its own accesses would read as races;
// tests/tsan/tsan_suppressions.cpp leaves calls made from it out.

namespace sdk_jni_test {
namespace {

std::mutex g_OutputMutex;
std::string g_Output;

jint JNICALL CaptureOutput(FILE*, const char* format, va_list args) {
  char buffer[2048];
  int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  std::lock_guard lock(g_OutputMutex);
  g_Output += buffer;
  return n;
}

}  // namespace

TestJvm& TestJvm::Get() {
  static TestJvm jvm;
  return jvm;
}

TestJvm::TestJvm() {
  std::string classPath = std::string("-Djava.class.path=") + CHATGAME_STANDIN_SDK_CLASSES;
  std::vector<std::string> options = {
      classPath,
      "-Xcheck:jni",
      "-Xrs",                           // leaves the process's signals to the test program
      "-XX:+DisableAttachMechanism",    // no attach-listener thread
      "-XX:+UseSerialGC",               // few VM threads
      "-Xint",                          // no compiler threads; the stand-in is tiny
      "-Xmx64m",
  };
  std::vector<JavaVMOption> jvmOptions;
  for (auto& option : options) jvmOptions.push_back({option.data(), nullptr});
  jvmOptions.push_back({const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&CaptureOutput)});
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = jint(jvmOptions.size());
  args.options = jvmOptions.data();
  args.ignoreUnrecognized = JNI_FALSE;
  if (JNI_CreateJavaVM(&m_Vm, reinterpret_cast<void**>(&m_Env), &args) != JNI_OK) {
    std::fprintf(stderr, "cannot create the test JVM\n%s", TakeOutput().c_str());
    std::abort();
  }
}

std::string TestJvm::TakeOutput() {
  std::lock_guard lock(g_OutputMutex);
  std::string out;
  out.swap(g_Output);
  return out;
}

jobject TestJvm::OldSdkLoader() {
  if (!m_OldSdkLoader) m_OldSdkLoader = IsolatedLoader(CHATGAME_STANDIN_SDK_OLD_CLASSES);
  return m_OldSdkLoader;
}

jobject TestJvm::EmptyLoader() {
  if (!m_EmptyLoader) m_EmptyLoader = IsolatedLoader("");
  return m_EmptyLoader;
}

jobject TestJvm::IsolatedLoader(const std::string& classDir) {
  chatgame::jni::LocalFrame frame(m_Env, 8);
  jclass standIn = m_Env->FindClass("com/chatgame/standin/StandInSdk");
  chatgame::jni::ThrowIfJavaException(m_Env, "FindClass StandInSdk");
  jmethodID make = m_Env->GetStaticMethodID(standIn, "isolatedLoader", "(Ljava/lang/String;)Ljava/lang/ClassLoader;");
  chatgame::jni::ThrowIfJavaException(m_Env, "StandInSdk.isolatedLoader");
  jobject loader = m_Env->CallStaticObjectMethod(standIn, make, chatgame::jni::ToJavaString(m_Env, classDir));
  chatgame::jni::ThrowIfJavaException(m_Env, "StandInSdk.isolatedLoader");
  jobject global = m_Env->NewGlobalRef(loader);
  chatgame::jni::ThrowIfJavaException(m_Env, "NewGlobalRef");
  return global;
}

}  // namespace sdk_jni_test
