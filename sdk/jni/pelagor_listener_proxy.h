// The native half of the game's Java listener (sdk/java/com/chatgame/sdk/
// PelagorListenerProxy.java), which the SDK calls as its AndroidListener. Each proxy holds
// a handle, a number that names its ListenerAdapter in a table here (never a pointer):
// detaching clears the handle on the Java side and drops the entry, so a call the SDK
// makes afterwards, on any thread, finds nothing and is dropped.
#pragma once

#include "sdk/pelagor_java_names.h"

#include <jni.h>

#include <memory>

namespace chatgame {

class ListenerAdapter;

class PelagorListenerProxy {
 public:
  static constexpr const char* kClass = "com.chatgame.sdk.PelagorListenerProxy";
  static constexpr pelagor_java::JavaMethod kConstructor{"<init>", "(J)V"};
  static constexpr pelagor_java::JavaMethod kClearNativeHandle{"clearNativeHandle", "()V"};
  // Static native: handle, then the listener call's flag, code and errorMsg.
  static constexpr pelagor_java::JavaMethod kNativeOnCallback{"nativeOnCallbackAdToMoxel", "(JIILjava/lang/String;)V"};

  PelagorListenerProxy() = delete;

  // Binds the native method on the proxy class (whichever loader it came from). Logged on failure.
  static bool RegisterNatives(JNIEnv* env, jclass proxyClass);

  // A new handle for `listener`, for the proxy's constructor. Any thread.
  static jlong Attach(std::shared_ptr<ListenerAdapter> listener);
  // Drops the handle; later calls through it are dropped. Any thread.
  static void Detach(jlong handle);

 private:
  static void JNICALL NativeOnCallbackAdToMoxel(JNIEnv* env, jclass, jlong handle, jint flag, jint code,
                                                jstring errorMsg);
};

}  // namespace chatgame
