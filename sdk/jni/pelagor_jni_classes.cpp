// Class and member lookup for the JNI backend, done once, with every miss logged.
#include "sdk/jni/pelagor_jni_classes.h"

#include "engine/core/log.h"
#include "sdk/jni/jni_strings.h"
#include "sdk/jni/jni_support.h"
#include "sdk/jni/pelagor_listener_proxy.h"
#include "sdk/pelagor_java_names.h"

#include <string>
#include <string_view>

namespace chatgame {
namespace {

namespace names = pelagor_java;

// Resolves four Java classes and the method and field ids on them into one PelagorJniClasses,
// handed out as a shared pointer to const. FindClassRef supplies the classes first, since
// FindMethod and FindStaticField need them. Each helper lets ThrowIfJavaException turn a failed
// lookup into a PelagorJavaError, catches it itself, logs and returns null, so Load simply goes on
// to the next member. A null class makes the lookups on it return null at once. The ids are valid
// only while their class stays loaded, which the global references ensure until the destructor
// drops them.
std::string_view ShortName(std::string_view dottedName) {
  size_t dot = dottedName.rfind('.');
  // "com.chatgame.sdk.PelagorListenerProxy" gives "PelagorListenerProxy"; a name without a dot
  // comes back whole.
  return dot == std::string_view::npos ? dottedName : dottedName.substr(dot + 1);
}

// A global reference to the class, or null (logged) when it cannot be found.
jclass FindClassRef(JNIEnv* env, jobject classLoader, const char* dottedName) {
  try {
    // The frame releases the class, string and result references made below on every way out, the
    // exceptions included.
    jni::LocalFrame frame(env, 8);
    jobject found = nullptr;
    if (classLoader) {
      jclass loaderClass = env->FindClass("java/lang/ClassLoader");
      jni::ThrowIfJavaException(env, "FindClass java.lang.ClassLoader");
      jmethodID loadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
      jni::ThrowIfJavaException(env, "ClassLoader.loadClass");
      // ClassLoader.loadClass takes the dotted name as it is, while JNI's FindClass in the other
      // branch wants slashes between the packages.
      jstring name = jni::ToJavaString(env, dottedName);
      found = env->CallObjectMethod(classLoader, loadClass, name);
      // A Java exception must be cleared before the next JNI call, so each call here has its own
      // check directly behind it.
      jni::ThrowIfJavaException(env, "ClassLoader.loadClass");
    } else {
      found = env->FindClass(jni::SlashedName(dottedName).c_str());
      jni::ThrowIfJavaException(env, "FindClass");
    }
    // Covers a loader that returns null without a Java exception; the throw lands in the catch
    // below and is logged like any other miss.
    if (!found) throw PelagorJavaError("no class");
    // `found` is a local reference that dies with the frame and belongs to this thread, so only a
    // global one can be kept and used from other threads.
    auto global = static_cast<jclass>(env->NewGlobalRef(found));
    jni::ThrowIfJavaException(env, "NewGlobalRef");
    return global;
  } catch (const PelagorJavaError& e) {
    engine::log::Error("Pelagor: Java class {} not found ({}); the calls into it do nothing", dottedName, e.what());
    return nullptr;
  }
}

enum class Kind { Instance, Static };

// The method's id, or null (logged: the SDK is older or newer than the game expects).
jmethodID FindMethod(JNIEnv* env, jclass cls, const char* className, const names::JavaMethod& method, Kind kind) {
  if (!cls) return nullptr;  // the missing class was logged
  // JNI looks up static and instance methods separately, so a wrong kind fails just as a missing
  // method does. Constructors go through the instance branch, under the name "<init>".
  jmethodID id = kind == Kind::Static ? env->GetStaticMethodID(cls, method.name, method.signature)
                                      : env->GetMethodID(cls, method.name, method.signature);
  try {
    // A failed lookup leaves a NoSuchMethodError pending. It has to be cleared here, because Load
    // goes straight on to the next lookup.
    jni::ThrowIfJavaException(env, kind == Kind::Static ? "GetStaticMethodID" : "GetMethodID");
  } catch (const PelagorJavaError& e) {
    engine::log::Error("Pelagor: {} has no {}method {}{} ({}); calling it does nothing", ShortName(className),
                       kind == Kind::Static ? "static " : "", method.name, method.signature, e.what());
    return nullptr;
  }
  return id;
}

// Borrows JavaMethod for a field: its signature then holds the field's type descriptor, not a
// parameter list.
jfieldID FindStaticField(JNIEnv* env, jclass cls, const char* className, const names::JavaMethod& field) {
  if (!cls) return nullptr;
  jfieldID id = env->GetStaticFieldID(cls, field.name, field.signature);
  try {
    jni::ThrowIfJavaException(env, "GetStaticFieldID");
  } catch (const PelagorJavaError& e) {
    engine::log::Error("Pelagor: {} has no static field {} {} ({}); there is no current activity",
                       ShortName(className), field.name, field.signature, e.what());
    return nullptr;
  }
  return id;
}

}  // namespace

std::shared_ptr<const PelagorJniClasses> PelagorJniClasses::Load(JavaVM* vm, JNIEnv* env, jobject classLoader) {
  // The constructor is private, so std::make_shared could not call it. The object is filled
  // through this non-const pointer and becomes const on return.
  std::shared_ptr<PelagorJniClasses> c(new PelagorJniClasses());
  // The destructor gets its JNIEnv from this VM.
  c->vm = vm;
  c->bridgeClass = FindClassRef(env, classLoader, names::kBridgeClass);
  c->propertiesUtilsClass = FindClassRef(env, classLoader, names::kPropertiesUtilsClass);
  c->playerClass = FindClassRef(env, classLoader, names::kPlayerClass);
  c->listenerProxyClass = FindClassRef(env, classLoader, PelagorListenerProxy::kClass);

  const char* bridge = names::kBridgeClass;
  // When the bridge class is missing this is null and each bridge id below stays null, with just
  // the one log line for the class.
  jclass b = c->bridgeClass;
  c->getInstance = FindMethod(env, b, bridge, names::kGetInstance, Kind::Static);
  c->setLogEnabled = FindMethod(env, b, bridge, names::kSetLogEnabled, Kind::Static);
  c->getBasicConfigValueFromAssets = FindMethod(env, c->propertiesUtilsClass, names::kPropertiesUtilsClass,
                                                names::kGetBasicConfigValueFromAssets, Kind::Static);
  c->currentActivity = FindStaticField(env, c->playerClass, names::kPlayerClass, names::kCurrentActivityField);

  c->setAndroidListener = FindMethod(env, b, bridge, names::kSetAndroidListener, Kind::Instance);
  c->initSDK = FindMethod(env, b, bridge, names::kInitSDK, Kind::Instance);
  c->setSplashPlacementId = FindMethod(env, b, bridge, names::kSetSplashPlacementId, Kind::Instance);
  c->loadVideoAd = FindMethod(env, b, bridge, names::kLoadVideoAd, Kind::Instance);
  c->showVideo = FindMethod(env, b, bridge, names::kShowVideo, Kind::Instance);
  c->videoIsReady = FindMethod(env, b, bridge, names::kVideoIsReady, Kind::Instance);
  c->loadInterstitialAd = FindMethod(env, b, bridge, names::kLoadInterstitialAd, Kind::Instance);
  c->showInterstitialAd = FindMethod(env, b, bridge, names::kShowInterstitialAd, Kind::Instance);
  c->interstitialIsReady = FindMethod(env, b, bridge, names::kInterstitialIsReady, Kind::Instance);
  c->canShowInterstitial = FindMethod(env, b, bridge, names::kCanShowInterstitial, Kind::Instance);
  c->showPolicyPage = FindMethod(env, b, bridge, names::kShowPolicyPage, Kind::Instance);
  c->closeSplashAd = FindMethod(env, b, bridge, names::kCloseSplashAd, Kind::Instance);

  c->onEnterGame = FindMethod(env, b, bridge, names::kOnEnterGame, Kind::Instance);
  c->onEnterLaunchLoading = FindMethod(env, b, bridge, names::kOnEnterLaunchLoading, Kind::Instance);
  c->onUserGuideStep = FindMethod(env, b, bridge, names::kOnUserGuideStep, Kind::Instance);
  c->setUserLevel = FindMethod(env, b, bridge, names::kSetUserLevel, Kind::Instance);
  c->startLevel = FindMethod(env, b, bridge, names::kStartLevel, Kind::Instance);
  c->finishLevel = FindMethod(env, b, bridge, names::kFinishLevel, Kind::Instance);
  c->failLevel = FindMethod(env, b, bridge, names::kFailLevel, Kind::Instance);
  c->event = FindMethod(env, b, bridge, names::kEvent, Kind::Instance);
  c->eventMap = FindMethod(env, b, bridge, names::kEventMap, Kind::Instance);
  c->getCloudConfig = FindMethod(env, b, bridge, names::kGetCloudConfig, Kind::Instance);

  jclass proxy = c->listenerProxyClass;
  c->proxyConstructor = FindMethod(env, proxy, PelagorListenerProxy::kClass, PelagorListenerProxy::kConstructor, Kind::Instance);
  c->proxyClearNativeHandle =
      FindMethod(env, proxy, PelagorListenerProxy::kClass, PelagorListenerProxy::kClearNativeHandle, Kind::Instance);
  // The checks run left to right, so the native method is bound only once both Java methods were
  // found. Binding must come before the SDK can call a proxy, or Java would throw
  // UnsatisfiedLinkError. With no proxy class the constructor id is already null and the miss
  // already logged.
  if (proxy && !(c->proxyConstructor && c->proxyClearNativeHandle && PelagorListenerProxy::RegisterNatives(env, proxy))) {
    engine::log::Error("Pelagor: the listener proxy cannot be used; ad results will not reach the game");
    // A null constructor id alone marks the proxy as unusable; proxyClearNativeHandle may still
    // hold a valid id.
    c->proxyConstructor = nullptr;
  }
  return c;
}

PelagorJniClasses::~PelagorJniClasses() {
  // The last owner may let go on a different thread from the one that ran Load, and a JNIEnv is
  // valid only on its own thread, so it is fetched afresh.
  JNIEnv* env = jni::EnvForThisThread(vm);
  if (!env) return;
  for (jclass cls : {bridgeClass, propertiesUtilsClass, playerClass, listenerProxyClass}) {
    if (cls) env->DeleteGlobalRef(cls);
  }
}

}  // namespace chatgame
