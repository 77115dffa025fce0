// Holds a loopback server's answer for a real delay, and beyond it until the test opens the
// gate, so "the answer comes late" means late for the game too on a busy machine (where
// the fixed clock falls behind the wall clock). Never waits past 20 s, so a failing test
// cannot hang the server thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace testing_support {

class AnswerGate {
 public:
  explicit AnswerGate(std::chrono::milliseconds minimum) : m_Minimum(minimum) {}

  // Server side: called in the handler before it answers.
  void Wait() {
    std::this_thread::sleep_for(m_Minimum);
    std::unique_lock lock(m_Mutex);
    m_Changed.wait_for(lock, std::chrono::seconds(20), [&] { return m_Open; });
  }
  void Open() {
    std::lock_guard lock(m_Mutex);
    m_Open = true;
    m_Changed.notify_all();
  }

 private:
  std::chrono::milliseconds m_Minimum;
  std::mutex m_Mutex;
  std::condition_variable m_Changed;
  bool m_Open = false;
};

}  // namespace testing_support
