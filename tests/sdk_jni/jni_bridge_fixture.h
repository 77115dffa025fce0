// A fixture for the bridge on the JNI backend over the test JVM and the stand-in SDK: a
// fresh backend and an empty stand-in for each test, the log captured (listener calls log
// from Java threads, so the capture is locked), and at the end no complaint of -Xcheck:jni.
#pragma once

#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "sdk/jni/pelagor_jni_backend.h"
#include "sdk/pelagor_advert_delegate.h"
#include "sdk/pelagor_sdk.h"
#include "tests/sdk_jni/stand_in_sdk.h"
#include "tests/sdk_jni/test_jvm.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace sdk_jni_test {

class JniBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::SetConsoleEnabled(false);
    m_LogId = engine::log::AddListener([this](engine::LogLevel level, std::string_view line) {
      std::lock_guard lock(m_LogMutex);
      m_Log.emplace_back(level, std::string(line));
    });
    jvm = &TestJvm::Get();
    standIn = std::make_unique<StandInSdk>();
    TestJvm::TakeOutput();  // the VM's start-up is not the test's business
  }

  void TearDown() override {
    engine::main_thread::Drain();
    chatgame::PelagorAdvertDelegate::OnDestroy();
    chatgame::PelagorSDK::SetJavaBackend(nullptr);
    standIn.reset();
    std::string complaints = TestJvm::TakeOutput();
    EXPECT_EQ(complaints.find("WARNING"), std::string::npos) << complaints;
    engine::log::RemoveListener(m_LogId);
  }

  // Installs a JNI backend on the test VM (its classes through `classLoader` when given).
  void UseJniBackend(jobject classLoader = nullptr) {
    UseBackend(chatgame::PelagorJniBackend::Create(jvm->vm(), classLoader));
  }
  void UseBackend(std::unique_ptr<chatgame::PelagorJniBackend> backend) {
    ASSERT_TRUE(backend);
    chatgame::PelagorSDK::SetJavaBackend(std::move(backend));
    chatgame::PelagorAdvertDelegate::OnDestroy();
    engine::main_thread::Drain();
  }

  bool Logged(engine::LogLevel level, const std::string& part) {
    std::lock_guard lock(m_LogMutex);
    for (auto& [l, text] : m_Log)
      if (l == level && text.find(part) != std::string::npos) return true;
    return false;
  }
  int CountLogged(engine::LogLevel level, const std::string& part) {
    std::lock_guard lock(m_LogMutex);
    int n = 0;
    for (auto& [l, text] : m_Log) n += l == level && text.find(part) != std::string::npos;
    return n;
  }
  std::string LogText() {
    std::lock_guard lock(m_LogMutex);
    std::string all;
    for (auto& entry : m_Log) all += entry.second + "\n";
    return all;
  }

  TestJvm* jvm = nullptr;
  std::unique_ptr<StandInSdk> standIn;

 private:
  int m_LogId = 0;
  std::mutex m_LogMutex;
  std::vector<std::pair<engine::LogLevel, std::string>> m_Log;
};

}  // namespace sdk_jni_test
