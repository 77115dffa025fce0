// Thread attachment, local frames and exception checks for the JNI backend.
#include "sdk/jni/jni_support.h"

#include "engine/core/log.h"
#include "sdk/jni/jni_strings.h"

#include <algorithm>

namespace chatgame::jni {
namespace {

// Detaches a thread that EnvForThisThread attached, when the thread ends.
struct AttachedThread {
  // Stays null on threads that were already attached, so a thread Java owns is not detached from
  // here.
  JavaVM* vm = nullptr;
  ~AttachedThread() {
    if (vm) vm->DetachCurrentThread();
  }
};
// Thread-local because DetachCurrentThread acts on the calling thread: the destructor has to run
// on the very thread that was attached.
thread_local AttachedThread t_Attached;

// The exception's toString, with the exception itself already cleared. Describing it
// must not leave a second exception behind.
std::string DescribeThrowable(JNIEnv* env, jthrowable error) {
  std::string text = "a Java exception";
  jclass objectClass = env->FindClass("java/lang/Object");
  if (env->ExceptionCheck() || !objectClass) {
    env->ExceptionClear();
    return text;
  }
  jmethodID toString = env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;");
  if (!env->ExceptionCheck() && toString) {
    auto described = static_cast<jstring>(env->CallObjectMethod(error, toString));
    if (!env->ExceptionCheck() && described) {
      try {
        // FromJavaString reports failures through ThrowIfJavaException, which calls back into this
        // function; the catch keeps such a nested failure from replacing the error being
        // described.
        if (auto value = FromJavaString(env, described)) text = *value;
      } catch (const PelagorJavaError&) {
        // FromJavaString has cleared what it raised; the plain text stands.
      }
    }
    if (described) env->DeleteLocalRef(described);
  }
  // Clears what toString itself may have raised; with nothing pending it has no effect.
  env->ExceptionClear();
  env->DeleteLocalRef(objectClass);
  return text;
}

}  // namespace

JNIEnv* EnvForThisThread(JavaVM* vm) {
  if (!vm) return nullptr;
  JNIEnv* env = nullptr;
  jint status = vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion);
  if (status == JNI_OK) return env;
  // JNI_EDETACHED means the VM does not know this thread yet, which attaching cures. Any other
  // status would not be helped by it.
  if (status != JNI_EDETACHED) {
    engine::log::Error("Pelagor: the Java VM does not speak JNI 1.6 (GetEnv: {})", status);
    return nullptr;
  }
  // A writable array, because desktop JNI headers declare the name field as a plain char*.
  char name[] = "chatgame-native";
  JavaVMAttachArgs args{kJniVersion, name, nullptr};
#if defined(__ANDROID__)
  // Android's jni.h declares this parameter as JNIEnv**, while desktop headers use void**, hence
  // the two spellings.
  status = vm->AttachCurrentThreadAsDaemon(&env, &args);
#else
  status = vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), &args);
#endif
  if (status != JNI_OK) {
    engine::log::Error("Pelagor: cannot attach this thread to the Java VM ({})", status);
    return nullptr;
  }
  // Set after a successful attach only, so the destructor never detaches a thread whose attach
  // failed.
  t_Attached.vm = vm;
  return env;
}

void ThrowIfJavaException(JNIEnv* env, std::string_view what) {
  if (!env->ExceptionCheck()) return;
  // The reference is taken before clearing, which would lose the exception, and clearing comes
  // before describing, because Java methods must not be called while an exception is pending.
  jthrowable error = env->ExceptionOccurred();
  env->ExceptionClear();
  std::string text = DescribeThrowable(env, error);
  env->DeleteLocalRef(error);
  throw PelagorJavaError(std::string(what) + ": " + text);
}

std::string DescribeObject(JNIEnv* env, jobject object, std::string_view fallback) {
  if (!object) return std::string(fallback);
  try {
    LocalFrame frame(env, 4);
    jclass objectClass = env->FindClass("java/lang/Object");
    ThrowIfJavaException(env, "FindClass java.lang.Object");
    jmethodID toString = env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;");
    ThrowIfJavaException(env, "Object.toString");
    auto text = static_cast<jstring>(env->CallObjectMethod(object, toString));
    ThrowIfJavaException(env, "Object.toString");
    // A toString that returns null gives no value and falls through to the fallback.
    if (auto value = FromJavaString(env, text)) return *value;
  } catch (const PelagorJavaError& e) {
    engine::log::Warning("Pelagor: cannot describe a Java object ({})", e.what());
  }
  return std::string(fallback);
}

LocalFrame::LocalFrame(JNIEnv* env, jint capacity) : m_Env(env) {
  // A failed push normally leaves an OutOfMemoryError pending, which the first line raises; the
  // second covers a failure without one. Throwing here means the destructor does not run, so no
  // frame is popped that was never pushed.
  if (env->PushLocalFrame(capacity) != 0) {
    ThrowIfJavaException(env, "PushLocalFrame");
    throw PelagorJavaError("PushLocalFrame: no room for local references");
  }
}

LocalFrame::~LocalFrame() { m_Env->PopLocalFrame(nullptr); }

std::string SlashedName(std::string_view dottedName) {
  std::string name(dottedName);
  std::replace(name.begin(), name.end(), '.', '/');
  return name;
}

}  // namespace chatgame::jni
