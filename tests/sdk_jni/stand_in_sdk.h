// The test's handle on the stand-in publisher SDK (tests/sdk_jni/java): what the game
// called, answers to give, a method to fail, and listener calls from Java threads.
// A Java exception in a control call fails the test.
#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <vector>

namespace sdk_jni_test {

class StandInSdk {
 public:
  // The stand-in as `classLoader` sees it (the JVM's class path when null). Starts empty.
  explicit StandInSdk(jobject classLoader = nullptr);
  ~StandInSdk();
  StandInSdk(const StandInSdk&) = delete;
  StandInSdk& operator=(const StandInSdk&) = delete;

  void Reset();
  // The Java calls recorded since the last take, e.g. R"(showVideo("rv_chat"))".
  std::vector<std::string> TakeCalls();
  // The named method (or "*", every method) throws IllegalStateException; "" for none.
  void ThrowOn(const std::string& method);
  // A null answer makes the SDK answer null.
  void SetAnswer(const std::string& method, const std::optional<std::string>& value);
  void SetConfig(const std::string& key, const std::string& value);
  bool HasListener();
  // Bridge objects the SDK handed out that are still reachable after a full collection.
  int ReachableHandedOut();
  // Calls the registered listener from `threads` new Java threads, `callsEach` times each;
  // returns when they have ended. The message is given as the UTF-16 units Java holds.
  void CallListenerFromThreads(int threads, int callsEach, int flag, int code,
                               const std::optional<std::u16string>& errorMsg);

 private:
  // One control call in its own local frame; a Java exception fails the test.
  template <class Body>
  void Control(const char* name, const char* signature, Body&& body);

  JNIEnv* m_Env;
  jclass m_Class = nullptr;  // global reference
};

}  // namespace sdk_jni_test
