// The handle table behind the Java listener proxies, and their native method.
#include "sdk/jni/pelagor_listener_proxy.h"

#include "engine/core/log.h"
#include "sdk/jni/jni_strings.h"
#include "sdk/jni/jni_support.h"
#include "sdk/listener_adapter.h"

#include <map>
#include <mutex>

namespace chatgame {
namespace {

struct HandleTable {
  std::mutex mutex;
  jlong next = 1;  // 0 is the Java side's "no listener"; handles are never reused
  std::map<jlong, std::shared_ptr<ListenerAdapter>> listeners;
};

HandleTable& table() {
  static HandleTable* t = new HandleTable();  // never destroyed: SDK threads may call at exit
  return *t;
}

}  // namespace

bool PelagorListenerProxy::RegisterNatives(JNIEnv* env, jclass proxyClass) {
  JNINativeMethod method{const_cast<char*>(kNativeOnCallback.name), const_cast<char*>(kNativeOnCallback.signature),
                         reinterpret_cast<void*>(&PelagorListenerProxy::NativeOnCallbackAdToMoxel)};
  env->RegisterNatives(proxyClass, &method, 1);
  try {
    jni::ThrowIfJavaException(env, "RegisterNatives");
  } catch (const PelagorJavaError& e) {
    engine::log::Error("Pelagor: cannot bind {}.{} ({})", kClass, kNativeOnCallback.name, e.what());
    return false;
  }
  return true;
}

jlong PelagorListenerProxy::Attach(std::shared_ptr<ListenerAdapter> listener) {
  HandleTable& t = table();
  std::lock_guard lock(t.mutex);
  jlong handle = t.next++;
  t.listeners.emplace(handle, std::move(listener));
  return handle;
}

void PelagorListenerProxy::Detach(jlong handle) {
  std::shared_ptr<ListenerAdapter> dropped;
  {
    HandleTable& t = table();
    std::lock_guard lock(t.mutex);
    auto it = t.listeners.find(handle);
    if (it == t.listeners.end()) return;
    dropped = std::move(it->second);
    t.listeners.erase(it);
  }
  // `dropped` goes outside the lock: the adapter's action may own anything.
}

void JNICALL PelagorListenerProxy::NativeOnCallbackAdToMoxel(JNIEnv* env, jclass, jlong handle, jint flag, jint code,
                                                             jstring errorMsg) {
  // Runs on the SDK's thread; nothing may escape into the VM.
  try {
    std::shared_ptr<ListenerAdapter> listener;
    {
      HandleTable& t = table();
      std::lock_guard lock(t.mutex);
      auto it = t.listeners.find(handle);
      if (it != t.listeners.end()) listener = it->second;
    }
    if (!listener) {
      engine::log::Warning("Pelagor: SDK callback (flag {}, code {}) came after the bridge shut down; dropped", flag,
                           code);
      return;
    }
    std::string message = jni::FromJavaString(env, errorMsg).value_or("");
    listener->onCallbackAdToMoxel(flag, code, message);
  } catch (const std::exception& e) {
    engine::log::Error("Pelagor: SDK callback (flag {}, code {}) failed: {}", flag, code, e.what());
  } catch (...) {
    engine::log::Error("Pelagor: SDK callback (flag {}, code {}) failed", flag, code);
  }
}

}  // namespace chatgame
