// The bridge's Java calls through JNI, and JNI_OnLoad, which hands the backend its VM.
//
// Index: making the backend · the call helpers · static calls · ads · analytics · JNI_OnLoad
#include "sdk/jni/pelagor_jni_backend.h"

#include "engine/core/log.h"
#include "sdk/jni/jni_strings.h"
#include "sdk/jni/jni_support.h"
#include "sdk/jni/pelagor_jni_classes.h"
#include "sdk/jni/pelagor_listener_proxy.h"

#include <utility>

namespace chatgame {
namespace {

// Room for the references of one call: its string arguments and its result.
constexpr jint kLocalFrameCapacity = 8;

// The library may be loaded on one thread and the backend made on another, so the mutex guards the
// pointer between them.
struct LoadedVm {
  std::mutex mutex;
  std::shared_ptr<const PelagorJniClasses> classes;
};

// Kept to the end of the process, as the VM keeps the library: no class reference is
// released while exit handlers run.
LoadedVm& loaded() {
  static LoadedVm* state = new LoadedVm();
  return *state;
}

// Borrows the reference that the JavaObjectRef holds, without making a new one; an empty ref gives
// null.
jobject Object(const JavaObjectRef& ref) { return static_cast<jobject>(ref.handle.get()); }

// One Java argument from a bridge argument. Locals made here belong to the call's frame.
jstring ToJni(JNIEnv* env, const std::string& text) { return jni::ToJavaString(env, text); }
// No value becomes a Java null, while an empty string becomes a real Java string of length 0, so
// Java can tell the two apart.
jstring ToJni(JNIEnv* env, const std::optional<std::string>& text) {
  return text ? jni::ToJavaString(env, *text) : nullptr;
}
jboolean ToJni(JNIEnv*, bool value) { return value ? JNI_TRUE : JNI_FALSE; }
jint ToJni(JNIEnv*, int value) { return value; }
jobject ToJni(JNIEnv*, const JavaObjectRef& ref) { return Object(ref); }

std::string Label(const char* method) { return std::string("VantuGamingSDKBridge.") + method; }

}  // namespace

// ---- making the backend ----

void PelagorJniBackend::OnLoad(JavaVM* vm) {
  JNIEnv* env = jni::EnvForThisThread(vm);
  // Without an env the stored classes stay null, and CreateFromOnLoad then returns null.
  if (!env) return;
  auto classes = PelagorJniClasses::Load(vm, env, nullptr);
  // Taken after the lookup, so the lock covers just the pointer assignment and not the calls into
  // Java.
  std::lock_guard lock(loaded().mutex);
  loaded().classes = std::move(classes);
}

std::unique_ptr<PelagorJniBackend> PelagorJniBackend::CreateFromOnLoad() {
  std::shared_ptr<const PelagorJniClasses> classes;
  {
    std::lock_guard lock(loaded().mutex);
    // Copies the shared pointer and lets go of the lock before the backend is built. The backend
    // then shares ownership of the classes.
    classes = loaded().classes;
  }
  if (!classes) return nullptr;
  return std::make_unique<PelagorJniBackend>(std::move(classes));
}

std::unique_ptr<PelagorJniBackend> PelagorJniBackend::Create(JavaVM* vm, jobject classLoader) {
  JNIEnv* env = jni::EnvForThisThread(vm);
  if (!env) {
    engine::log::Error("Pelagor: no usable Java VM; the JNI backend is not made");
    return nullptr;
  }
  return std::make_unique<PelagorJniBackend>(PelagorJniClasses::Load(vm, env, classLoader));
}

PelagorJniBackend::PelagorJniBackend(std::shared_ptr<const PelagorJniClasses> classes) : m_Classes(std::move(classes)) {
  // A missing SDK does not stop construction. The backend still exists, and each call for a method
  // that was not found is skipped by Run with its fallback. The classes pointer must not be null,
  // as it is read here.
  if (!IsSDKPresent()) engine::log::Error("Pelagor: the publisher SDK is not there; no ads, no analytics");
}

PelagorJniBackend::~PelagorJniBackend() {
  // May be null if this thread cannot be attached. The Java side is then left as it is, but the
  // native handles are still detached below.
  JNIEnv* env = jni::EnvForThisThread(m_Classes->vm);
  std::lock_guard lock(m_Mutex);
  for (const Proxy& proxy : m_Proxies) {
    // Java side first, so the SDK stops calling in; then the handle, for a call already past that check.
    if (env) {
      env->CallVoidMethod(proxy.object, m_Classes->proxyClearNativeHandle);
      // An exception leaving a destructor would end the program, and it would also leave the
      // remaining proxies attached, so each failure is logged and the loop goes on.
      try {
        jni::ThrowIfJavaException(env, "PelagorListenerProxy.clearNativeHandle");
      } catch (const PelagorJavaError& e) {
        engine::log::Error("Pelagor: {}", e.what());
      }
      // Last use of the object from this side: the global reference has to outlive the
      // clearNativeHandle call above.
      env->DeleteGlobalRef(proxy.object);
    }
    PelagorListenerProxy::Detach(proxy.handle);
  }
  m_Proxies.clear();
}

// Both are needed before any bridge object can be had. Single methods may still be missing from an
// SDK that counts as present, so each call tests its own id.
bool PelagorJniBackend::IsSDKPresent() const { return m_Classes->bridgeClass && m_Classes->getInstance; }

// ---- the call helpers ----

template <class R, class Body>
R PelagorJniBackend::Run(const char* method, bool found, const JavaObjectRef* object, R fallback,
                         OnJavaError onError, Body&& body) {
  // Using a null method id in JNI is undefined, so this test comes first. It returns the fallback
  // even under PassOn: a missing method is logged, not thrown.
  if (!found) {
    LogSkipped(method, "the SDK lacks it");
    return fallback;
  }
  // A null pointer marks a static call, which needs no object. A pointer to an empty ref means the
  // bridge was never obtained, and the call is skipped.
  if (object && !*object) {
    LogSkipped(method, "there is no SDK bridge object");
    return fallback;
  }
  JNIEnv* env = jni::EnvForThisThread(m_Classes->vm);
  // EnvForThisThread has already logged the reason.
  if (!env) return fallback;
  try {
    // Popped on return and on throw alike, which frees the argument strings and the local result.
    // A body must therefore hand back a C++ value or a global reference, never a local one.
    jni::LocalFrame frame(env, kLocalFrameCapacity);
    return body(env);
  } catch (const PelagorJavaError& e) {
    // PassOn affects Java errors alone, rethrowing them to the caller; the early returns above are
    // the same in both modes.
    if (onError == OnJavaError::PassOn) throw;
    engine::log::Error("Pelagor: {}; the game goes on without it", e.what());
    return fallback;
  }
}

template <class... Args>
void PelagorJniBackend::CallVoid(const char* method, jmethodID id, const JavaObjectRef& bridge, OnJavaError onError,
                                 Args&&... args) {
  // Run needs a result type, so void calls return a bool that nobody reads.
  Run(method, id != nullptr, &bridge, false, onError, [&](JNIEnv* env) {
    // Each argument picks its ToJni overload by its C++ type. The varargs call checks neither
    // types nor count, so the arguments must match the Java signature in order. If a string cannot
    // be made, the error is thrown before Java is called.
    env->CallVoidMethod(Object(bridge), id, ToJni(env, args)...);
    jni::ThrowIfJavaException(env, Label(method));
    return true;
  });
}

template <class... Args>
bool PelagorJniBackend::CallBool(const char* method, jmethodID id, const JavaObjectRef& bridge, Args&&... args) {
  // A skipped or failed call answers false, which callers cannot tell from a real no.
  return Run(method, id != nullptr, &bridge, false, OnJavaError::LogAndGoOn, [&](JNIEnv* env) {
    jboolean answer = env->CallBooleanMethod(Object(bridge), id, ToJni(env, args)...);
    // Checked before the answer is used, since the value returned is undefined while an exception
    // is pending.
    jni::ThrowIfJavaException(env, Label(method));
    return answer == JNI_TRUE;
  });
}

JavaObjectRef PelagorJniBackend::MakeRef(JNIEnv* env, jobject local, const char* fallbackName) {
  // A Java null becomes an empty ref, which makes Run skip later instance calls on it.
  if (!local) return {};
  std::string name = jni::DescribeObject(env, local, fallbackName);
  // The local reference dies with the call's frame, so the object is kept through a global one,
  // which is also valid on other threads.
  jobject global = env->NewGlobalRef(local);
  jni::ThrowIfJavaException(env, "NewGlobalRef");
  if (!global) throw PelagorJavaError("NewGlobalRef: no room for global references");
  // The deleter captures the VM pointer and not this, so a ref may outlive the backend that made
  // it.
  JavaVM* vm = m_Classes->vm;
  // The last holder may drop it on any thread; EnvForThisThread attaches one the VM does not know.
  std::shared_ptr<void> handle(global, [vm](jobject ref) {
    if (JNIEnv* e = jni::EnvForThisThread(vm)) e->DeleteGlobalRef(ref);
  });
  return {std::move(handle), std::move(name)};
}

void PelagorJniBackend::LogSkipped(const char* method, const char* why) {
  std::lock_guard lock(m_Mutex);
  // The insert succeeds the first time a method name is seen, so a call repeated every frame warns
  // once. The name alone is the key: a later skip of the same method for another reason stays
  // silent.
  if (m_LoggedSkips.insert(method).second) engine::log::Warning("Pelagor: {} skipped: {}", method, why);
}

// ---- static calls ----

JavaObjectRef PelagorJniBackend::getInstance() {
  const PelagorJniClasses& c = *m_Classes;
  return Run("getInstance", c.getInstance != nullptr, nullptr, JavaObjectRef{}, OnJavaError::LogAndGoOn, [&](JNIEnv* env) {
    jobject bridge = env->CallStaticObjectMethod(c.bridgeClass, c.getInstance);
    jni::ThrowIfJavaException(env, Label("getInstance"));
    // A null instance raises no Java exception, so it is reported here; MakeRef then returns an
    // empty ref.
    if (!bridge) engine::log::Error("Pelagor: VantuGamingSDKBridge.getInstance gave null; the SDK's calls do nothing");
    return MakeRef(env, bridge, "VantuGamingSDKBridge");
  });
}

void PelagorJniBackend::setLogEnabled(bool enabled) {
  const PelagorJniClasses& c = *m_Classes;
  Run("setLogEnabled", c.setLogEnabled != nullptr, nullptr, false, OnJavaError::LogAndGoOn, [&](JNIEnv* env) {
    env->CallStaticVoidMethod(c.bridgeClass, c.setLogEnabled, ToJni(env, enabled));
    jni::ThrowIfJavaException(env, Label("setLogEnabled"));
    return true;
  });
}

std::string PelagorJniBackend::getBasicConfigValueFromAssets(const std::string& key) {
  const PelagorJniClasses& c = *m_Classes;
  return Run("getBasicConfigValueFromAssets", c.getBasicConfigValueFromAssets != nullptr, nullptr, std::string(),
             OnJavaError::LogAndGoOn, [&](JNIEnv* env) {
               // This method belongs to a different Java class than the bridge, so the SDK may
               // have one without the other; the id test in Run covers that.
               auto value = static_cast<jstring>(
                   env->CallStaticObjectMethod(c.propertiesUtilsClass, c.getBasicConfigValueFromAssets, ToJni(env, key)));
               jni::ThrowIfJavaException(env, "PropertiesUtils.getBasicConfigValueFromAssets");
               return jni::FromJavaString(env, value).value_or("");  // a key the configuration lacks
             });
}

JavaObjectRef PelagorJniBackend::currentActivity() {
  const PelagorJniClasses& c = *m_Classes;
  // The class is held for the process, so nothing is left to release here.
  return Run("currentActivity", c.currentActivity != nullptr, nullptr, JavaObjectRef{},
             OnJavaError::LogAndGoOn, [&](JNIEnv* env) {
               // Reads a static field rather than calling a method. The global reference made from
               // it keeps the activity from being collected until the last copy of the ref is
               // dropped.
               jobject activity = env->GetStaticObjectField(c.playerClass, c.currentActivity);
               jni::ThrowIfJavaException(env, "currentActivity");
               return MakeRef(env, activity, "activity");
             });
}

// ---- ads ----

void PelagorJniBackend::setAndroidListener(const JavaObjectRef& bridge, std::shared_ptr<ListenerAdapter> listener) {
  const PelagorJniClasses& c = *m_Classes;
  // Tested apart from the SDK's own method because Run checks one id, and this call needs two.
  if (!c.proxyConstructor) {
    LogSkipped("setAndroidListener", "the game's listener proxy is missing");
    return;
  }
  Run("setAndroidListener", c.setAndroidListener != nullptr, &bridge, false, OnJavaError::LogAndGoOn, [&](JNIEnv* env) {
    jobject proxy = nullptr;
    // A null listener skips the proxy and passes a Java null on to the SDK. Proxies made earlier
    // stay in the list until the backend is destroyed.
    if (listener) {
      // Attached first because the Java constructor takes the handle as its argument.
      jlong handle = PelagorListenerProxy::Attach(listener);
      proxy = env->NewObject(c.listenerProxyClass, c.proxyConstructor, handle);
      jobject global = nullptr;
      // Until the pair is in m_Proxies the destructor does not know the handle, so a failure here
      // must detach it before Run logs the error.
      try {
        jni::ThrowIfJavaException(env, "new PelagorListenerProxy");
        global = env->NewGlobalRef(proxy);
        jni::ThrowIfJavaException(env, "NewGlobalRef");
      } catch (const PelagorJavaError&) {
        PelagorListenerProxy::Detach(handle);
        throw;
      }
      // Released at the end of this block, before the SDK is called, so the lock is not held while
      // Java code runs. Recording the pair first means the destructor cleans it up even if that
      // call fails.
      std::lock_guard lock(m_Mutex);
      m_Proxies.push_back({global, handle});
    }
    env->CallVoidMethod(Object(bridge), c.setAndroidListener, proxy);
    jni::ThrowIfJavaException(env, Label("setAndroidListener"));
    return true;
  });
}

void PelagorJniBackend::initSDK(const JavaObjectRef& bridge, const JavaObjectRef& activity, const std::string& appId,
                                const std::string& appKey) {
  // Passes Java errors on, so the caller learns that initialisation threw; a missing method or
  // bridge is still just logged. An empty activity ref reaches Java as null.
  CallVoid("initSDK", m_Classes->initSDK, bridge, OnJavaError::PassOn, activity, appId, appKey);
}

void PelagorJniBackend::setSplashPlacementId(const JavaObjectRef& bridge, const std::string& placementId) {
  // Like initSDK, a Java error here reaches the caller instead of ending in the log.
  CallVoid("setSplashPlacementId", m_Classes->setSplashPlacementId, bridge, OnJavaError::PassOn, placementId);
}

void PelagorJniBackend::loadVideoAd(const JavaObjectRef& bridge, const std::string& placementId) {
  // A failed load is logged and nothing is returned, so the caller finds out through the readiness
  // test or the listener.
  CallVoid("loadVideoAd", m_Classes->loadVideoAd, bridge, OnJavaError::LogAndGoOn, placementId);
}

void PelagorJniBackend::showVideo(const JavaObjectRef& bridge, const std::string& placementKey) {
  CallVoid("showVideo", m_Classes->showVideo, bridge, OnJavaError::LogAndGoOn, placementKey);
}

bool PelagorJniBackend::videoIsReady(const JavaObjectRef& bridge) {
  return CallBool("videoIsReady", m_Classes->videoIsReady, bridge);
}

void PelagorJniBackend::loadInterstitialAd(const JavaObjectRef& bridge, const std::string& placementId) {
  CallVoid("loadInterstitialAd", m_Classes->loadInterstitialAd, bridge, OnJavaError::LogAndGoOn, placementId);
}

void PelagorJniBackend::showInterstitialAd(const JavaObjectRef& bridge, const std::string& placementKey) {
  CallVoid("showInterstitialAd", m_Classes->showInterstitialAd, bridge, OnJavaError::LogAndGoOn, placementKey);
}

bool PelagorJniBackend::interstitialIsReady(const JavaObjectRef& bridge) {
  return CallBool("interstitialIsReady", m_Classes->interstitialIsReady, bridge);
}

bool PelagorJniBackend::canShowInterstitial(const JavaObjectRef& bridge, const std::optional<std::string>& key) {
  // The key may be absent, in which case Java receives null rather than an empty string.
  return CallBool("canShowInterstitial", m_Classes->canShowInterstitial, bridge, key);
}

void PelagorJniBackend::showPolicyPage(const JavaObjectRef& bridge) {
  CallVoid("showPolicyPage", m_Classes->showPolicyPage, bridge, OnJavaError::LogAndGoOn);
}

void PelagorJniBackend::closeSplashAd(const JavaObjectRef& bridge, bool close) {
  CallVoid("closeSplashAd", m_Classes->closeSplashAd, bridge, OnJavaError::LogAndGoOn, close);
}

// ---- analytics ----

void PelagorJniBackend::onEnterGame(const JavaObjectRef& bridge) {
  CallVoid("onEnterGame", m_Classes->onEnterGame, bridge, OnJavaError::LogAndGoOn);
}

void PelagorJniBackend::onEnterLaunchLoading(const JavaObjectRef& bridge) {
  CallVoid("onEnterLaunchLoading", m_Classes->onEnterLaunchLoading, bridge, OnJavaError::LogAndGoOn);
}

void PelagorJniBackend::onUserGuideStep(const JavaObjectRef& bridge, const std::string& step) {
  CallVoid("onUserGuideStep", m_Classes->onUserGuideStep, bridge, OnJavaError::LogAndGoOn, step);
}

void PelagorJniBackend::setUserLevel(const JavaObjectRef& bridge, int level) {
  // The level goes over as a Java int here, while startLevel, finishLevel and failLevel send
  // theirs as text.
  CallVoid("setUserLevel", m_Classes->setUserLevel, bridge, OnJavaError::LogAndGoOn, level);
}

void PelagorJniBackend::startLevel(const JavaObjectRef& bridge, const std::string& level) {
  CallVoid("startLevel", m_Classes->startLevel, bridge, OnJavaError::LogAndGoOn, level);
}

void PelagorJniBackend::finishLevel(const JavaObjectRef& bridge, const std::string& level) {
  CallVoid("finishLevel", m_Classes->finishLevel, bridge, OnJavaError::LogAndGoOn, level);
}

void PelagorJniBackend::failLevel(const JavaObjectRef& bridge, const std::string& level) {
  CallVoid("failLevel", m_Classes->failLevel, bridge, OnJavaError::LogAndGoOn, level);
}

void PelagorJniBackend::event(const JavaObjectRef& bridge, const std::string& eventId) {
  CallVoid("event", m_Classes->event, bridge, OnJavaError::LogAndGoOn, eventId);
}

void PelagorJniBackend::eventMap(const JavaObjectRef& bridge, const std::string& eventId,
                                 const std::string& attributesJson) {
  // The attributes cross as one string and are not parsed or checked on this side.
  CallVoid("eventMap", m_Classes->eventMap, bridge, OnJavaError::LogAndGoOn, eventId, attributesJson);
}

std::string PelagorJniBackend::getCloudConfig(const JavaObjectRef& bridge, const std::string& key,
                                              const std::string& defaultValue) {
  jmethodID id = m_Classes->getCloudConfig;
  // The default comes back in each failing case: method or bridge missing, Java error, or a null
  // answer. With a default of "30" and a null from Java, the result is "30".
  return Run("getCloudConfig", id != nullptr, &bridge, defaultValue, OnJavaError::LogAndGoOn, [&](JNIEnv* env) {
    auto value = static_cast<jstring>(env->CallObjectMethod(Object(bridge), id, ToJni(env, key), ToJni(env, defaultValue)));
    jni::ThrowIfJavaException(env, Label("getCloudConfig"));
    return jni::FromJavaString(env, value).value_or(defaultValue);
  });
}

}  // namespace chatgame

// ---- JNI_OnLoad ----

// On Android the VM loads the game's library on a Java thread whose class loader sees the
// app's classes: the classes are looked up here, once, for every later thread.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  chatgame::PelagorJniBackend::OnLoad(vm);
  // Tells the VM which JNI version the library needs. It is returned even when OnLoad found no
  // env, so the library still loads and the lack shows up later as a null from CreateFromOnLoad.
  return chatgame::jni::kJniVersion;
}
