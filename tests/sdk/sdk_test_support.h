// A recording stand-in for the Java SDK and a fixture that installs it fresh for each test,
// with the log captured (SDK callbacks log from other threads, so the capture is locked).
#pragma once

#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "sdk/listener_adapter.h"
#include "sdk/pelagor_advert_delegate.h"
#include "sdk/pelagor_java_backend.h"
#include "sdk/pelagor_sdk.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace sdk_test {

// Replaces the Java SDK with an in-memory recorder and gives each test a clean start. A call on
// the static API arrives at an override of the recorder, which passes it through Static or Call to
// Record and then answers from its public fields. SdkTest installs a new recorder, clears ad
// handlers and the main-thread queue, and captures the log. Tests set the answers before a call
// and read calls, listener or the log afterwards.
struct JavaCall {
  std::string method;
  std::string object;  // the handle the call went through ("" for static calls)
  std::vector<std::string> args;
  bool operator==(const JavaCall&) const = default;
};

// Lets GoogleTest print readable failures, for example showVideo@bridge#1(rv_chat) for a call on a
// handle and getInstance@() for a static one.
inline std::ostream& operator<<(std::ostream& os, const JavaCall& c) {
  os << c.method << "@" << c.object << "(";
  for (size_t i = 0; i < c.args.size(); ++i) os << (i ? ", " : "") << c.args[i];
  return os << ")";
}

// Records every Java call in order. Arguments are written as text: strings as they are,
// a null string as "<null>", bools as true/false, handles by name.
class RecordingJavaBackend : public chatgame::PelagorJavaBackend {
 public:
  bool sdkPresent = true;
  bool videoReady = true;
  bool interstitialReady = true;
  bool canShow = true;
  std::map<std::string, std::string> config;       // getBasicConfigValueFromAssets answers
  std::map<std::string, std::string> cloudConfig;  // getCloudConfig answers (else the default)
  std::string throwOn;                             // a method that raises an SDK error
  std::vector<JavaCall> calls;
  // Shared ownership keeps the adapter alive, so a test can call it just as the SDK would.
  std::shared_ptr<chatgame::ListenerAdapter> listener;
  // Weak on purpose: a strong reference would keep the activity alive and hide whether the caller
  // released it.
  std::weak_ptr<void> lastActivity;

  std::vector<std::string> Methods() const {
    std::vector<std::string> names;
    for (auto& c : calls) names.push_back(c.method);
    return names;
  }

  bool IsSDKPresent() const override { return sdkPresent; }

  chatgame::JavaObjectRef getInstance() override {
    Static("getInstance", {});
    // A braced list is evaluated left to right, so the counter is raised before the name is built,
    // and the first handle is bridge#1. Parentheses would not guarantee that order.
    return {std::make_shared<int>(++m_Instances), "bridge#" + std::to_string(m_Instances)};
  }
  void setLogEnabled(bool enabled) override { Static("setLogEnabled", {Bool(enabled)}); }
  std::string getBasicConfigValueFromAssets(const std::string& key) override {
    Static("getBasicConfigValueFromAssets", {key});
    auto it = config.find(key);
    // The key is recorded even when it is unknown, and the answer is then an empty string.
    return it == config.end() ? "" : it->second;
  }
  chatgame::JavaObjectRef currentActivity() override {
    Static("currentActivity", {});
    auto handle = std::make_shared<int>(0);
    lastActivity = handle;
    return {handle, "activity"};
  }

  void setAndroidListener(const chatgame::JavaObjectRef& b, std::shared_ptr<chatgame::ListenerAdapter> l) override {
    // Stored before the call is recorded, so the listener stays available even if recording
    // throws. The text below must test the member, since l has been moved from.
    listener = std::move(l);
    Call("setAndroidListener", b, {listener ? "listener" : "<null>"});
  }
  void initSDK(const chatgame::JavaObjectRef& b, const chatgame::JavaObjectRef& activity, const std::string& appId,
               const std::string& appKey) override {
    // Notes only the activity's name and keeps no copy of the handle, which would stop
    // lastActivity from expiring.
    Call("initSDK", b, {activity ? activity.name : "<null>", appId, appKey});
  }
  void setSplashPlacementId(const chatgame::JavaObjectRef& b, const std::string& id) override {
    Call("setSplashPlacementId", b, {id});
  }
  void loadVideoAd(const chatgame::JavaObjectRef& b, const std::string& id) override { Call("loadVideoAd", b, {id}); }
  void showVideo(const chatgame::JavaObjectRef& b, const std::string& key) override { Call("showVideo", b, {key}); }
  // The comma operator records first and then yields the field, so an error raised by recording
  // prevents any answer.
  bool videoIsReady(const chatgame::JavaObjectRef& b) override { return Call("videoIsReady", b, {}), videoReady; }
  void loadInterstitialAd(const chatgame::JavaObjectRef& b, const std::string& id) override {
    Call("loadInterstitialAd", b, {id});
  }
  void showInterstitialAd(const chatgame::JavaObjectRef& b, const std::string& key) override {
    Call("showInterstitialAd", b, {key});
  }
  bool interstitialIsReady(const chatgame::JavaObjectRef& b) override {
    return Call("interstitialIsReady", b, {}), interstitialReady;
  }
  bool canShowInterstitial(const chatgame::JavaObjectRef& b, const std::optional<std::string>& key) override {
    // An absent key is written as "<null>" and an empty key as "", so tests can tell them apart.
    return Call("canShowInterstitial", b, {key ? *key : "<null>"}), canShow;
  }
  void showPolicyPage(const chatgame::JavaObjectRef& b) override { Call("showPolicyPage", b, {}); }
  void closeSplashAd(const chatgame::JavaObjectRef& b, bool close) override { Call("closeSplashAd", b, {Bool(close)}); }

  void onEnterGame(const chatgame::JavaObjectRef& b) override { Call("onEnterGame", b, {}); }
  void onEnterLaunchLoading(const chatgame::JavaObjectRef& b) override { Call("onEnterLaunchLoading", b, {}); }
  void onUserGuideStep(const chatgame::JavaObjectRef& b, const std::string& s) override {
    Call("onUserGuideStep", b, {s});
  }
  void setUserLevel(const chatgame::JavaObjectRef& b, int level) override {
    Call("setUserLevel", b, {std::to_string(level)});
  }
  void startLevel(const chatgame::JavaObjectRef& b, const std::string& l) override { Call("startLevel", b, {l}); }
  void finishLevel(const chatgame::JavaObjectRef& b, const std::string& l) override { Call("finishLevel", b, {l}); }
  void failLevel(const chatgame::JavaObjectRef& b, const std::string& l) override { Call("failLevel", b, {l}); }
  void event(const chatgame::JavaObjectRef& b, const std::string& id) override { Call("event", b, {id}); }
  void eventMap(const chatgame::JavaObjectRef& b, const std::string& id, const std::string& json) override {
    Call("eventMap", b, {id, json});
  }
  std::string getCloudConfig(const chatgame::JavaObjectRef& b, const std::string& key,
                             const std::string& defaultValue) override {
    // The default is recorded as an argument and is also the answer when cloudConfig lacks the
    // key.
    Call("getCloudConfig", b, {key, defaultValue});
    auto it = cloudConfig.find(key);
    return it == cloudConfig.end() ? defaultValue : it->second;
  }

 private:
  static std::string Bool(bool b) { return b ? "true" : "false"; }
  void Static(const std::string& method, std::vector<std::string> args) { Record(method, "", std::move(args)); }
  // A null handle is written as "<null>", which keeps it distinct from the empty object of a
  // static call.
  void Call(const std::string& method, const chatgame::JavaObjectRef& b, std::vector<std::string> args) {
    Record(method, b ? b.name : "<null>", std::move(args));
  }
  void Record(const std::string& method, std::string object, std::vector<std::string> args) {
    // Recorded before the throw, so a failing call still shows up in calls. The method name is
    // copied, not moved, because the next line reads it again.
    calls.push_back({method, std::move(object), std::move(args)});
    if (method == throwOn) throw chatgame::PelagorJavaError("java.lang.IllegalStateException: " + method);
  }
  int m_Instances = 0;
};

// Base fixture for the SDK tests. A subclass that overrides SetUp calls this one first, and one
// that overrides TearDown calls this one last, so the recorder and the log capture surround its
// own steps.
class SdkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::SetConsoleEnabled(false);
    // The callback captures this, so it must be removed before the fixture is destroyed; TearDown
    // does so by the stored id.
    m_LogId = engine::log::AddListener([this](engine::LogLevel level, std::string_view line) {
      std::lock_guard lock(m_LogMutex);
      m_Log.emplace_back(level, std::string(line));
    });
    auto backend = std::make_unique<RecordingJavaBackend>();
    // Taken before the move, which leaves the unique_ptr empty.
    java = backend.get();
    chatgame::PelagorSDK::SetJavaBackend(std::move(backend));
    chatgame::PelagorAdvertDelegate::OnDestroy();
    // Empties the queue so that work posted earlier cannot turn up in the middle of this test.
    engine::main_thread::Drain();
  }

  void TearDown() override {
    // Runs first, while the fixture that the handlers capture is still alive. The log listener
    // goes last, so lines logged during the other steps are still captured.
    engine::main_thread::Drain();
    chatgame::PelagorAdvertDelegate::OnDestroy();
    chatgame::PelagorSDK::SetJavaBackend(nullptr);
    engine::log::RemoveListener(m_LogId);
  }

  // Number of log lines at `level` equal to `line`.
  int CountLogged(engine::LogLevel level, const std::string& line) {
    std::lock_guard lock(m_LogMutex);
    int n = 0;
    // Adds 1 for a line that matches in both level and full text, otherwise 0.
    for (auto& [l, text] : m_Log) n += (l == level && text == line);
    return n;
  }
  int CountAtLevel(engine::LogLevel level) {
    std::lock_guard lock(m_LogMutex);
    int n = 0;
    for (auto& entry : m_Log) n += entry.first == level;
    return n;
  }
  // Searches for a substring at any level and stops at the first hit, so it suits messages whose
  // exact wording or path varies.
  bool LoggedContaining(const std::string& part) {
    std::lock_guard lock(m_LogMutex);
    for (auto& entry : m_Log)
      if (entry.second.find(part) != std::string::npos) return true;
    return false;
  }
  // Clears only the record. The answers, the listener and the instance counter stay, so the next
  // getInstance continues the numbering.
  void ForgetCalls() { java->calls.clear(); }

  // Borrowed, as ownership went to SetJavaBackend. A test that installs another backend must point
  // this at the new one or stop using it.
  RecordingJavaBackend* java = nullptr;

 private:
  int m_LogId = 0;
  // Guards m_Log, which is appended to on whichever thread logs and read by the test.
  std::mutex m_LogMutex;
  std::vector<std::pair<engine::LogLevel, std::string>> m_Log;
};

}  // namespace sdk_test
