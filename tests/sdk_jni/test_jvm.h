// The test program's one JVM (a process holds one at most), made on first use with
// -Xcheck:jni and the stand-in SDK on its class path. Everything the JVM prints is
// captured, so a test sees each complaint of -Xcheck:jni ("JNI local refs: N, exceeds
// capacity", a call made while an exception was pending, ...).
#pragma once

#include <jni.h>

#include <string>

namespace sdk_jni_test {

class TestJvm {
 public:
  static TestJvm& Get();

  JavaVM* vm() const { return m_Vm; }
  // The env of the thread that made the VM (the test's main thread).
  JNIEnv* env() const { return m_Env; }

  // What the JVM printed since the last call.
  static std::string TakeOutput();

  // Class loaders (global references, kept) that see only an older stand-in SDK, which
  // lacks some methods, or no SDK at all.
  jobject OldSdkLoader();
  jobject EmptyLoader();

 private:
  TestJvm();
  jobject IsolatedLoader(const std::string& classDir);

  JavaVM* m_Vm = nullptr;
  JNIEnv* m_Env = nullptr;
  jobject m_OldSdkLoader = nullptr;
  jobject m_EmptyLoader = nullptr;
};

}  // namespace sdk_jni_test
