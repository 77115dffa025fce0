// A real HTTP server on 127.0.0.1 and an ephemeral port, on its own thread, for tests of
// downloads and posts. Tests that include it link cpp-httplib (PkgConfig::HTTPLIB).
#pragma once

#include <httplib.h>

#include <chrono>
#include <string>
#include <string_view>
#include <thread>

namespace testing_support {

class LoopbackServer {
 public:
  httplib::Server http;

  // Binds and listens; false when the server was not running within 10 s.
  bool Start() {
    m_Port = http.bind_to_any_port("127.0.0.1");
    if (m_Port <= 0) return false;
    m_Thread = std::thread([this] { http.listen_after_bind(); });
    // stop() before the loop runs would be missed and leave the thread listening.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!http.is_running() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return http.is_running();
  }
  void Stop() {
    http.stop();
    if (m_Thread.joinable()) m_Thread.join();
  }
  ~LoopbackServer() { Stop(); }

  int port() const { return m_Port; }
  std::string Url(std::string_view path = "") const {
    return "http://127.0.0.1:" + std::to_string(m_Port) + std::string(path);
  }

 private:
  std::thread m_Thread;
  int m_Port = 0;
};

}  // namespace testing_support
