// A misbehaving web server on 127.0.0.1 and a free port, for tests of what the client does
// when the network goes wrong: it never answers, answers 500, trickles its answer, closes
// at once, or sends far more than anyone asked for. Raw sockets, so each fault is exactly
// what it says. Header only.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace testing_support {

enum class Fault {
  NeverAnswers,  // reads the request, then holds the connection without a byte
  Answers500,    // "500 Internal Server Error" at once
  Trickles,      // a 200 answer whose body comes one byte every trickleGap
  ClosesAtOnce,  // closes the connection as soon as it is accepted
  Sends50MB,     // a 200 answer of 50 MB without a declared length
};

class FaultServer {
 public:
  Fault fault = Fault::NeverAnswers;
  std::string trickleBody = "{}";
  std::chrono::milliseconds trickleGap{100};

  explicit FaultServer(Fault f) : fault(f) {}
  ~FaultServer() { Stop(); }
  FaultServer(const FaultServer&) = delete;
  FaultServer& operator=(const FaultServer&) = delete;

  bool Start() {
    m_Listen = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(m_Listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(m_Listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return false;
    if (::listen(m_Listen, 16) != 0) return false;
    socklen_t length = sizeof address;
    ::getsockname(m_Listen, reinterpret_cast<sockaddr*>(&address), &length);
    m_Port = ntohs(address.sin_port);
    m_Acceptor = std::thread([this] { AcceptLoop(); });
    return true;
  }

  void Stop() {
    if (m_Stopping.exchange(true)) return;
    if (m_Acceptor.joinable()) m_Acceptor.join();
    std::vector<std::thread> workers;
    {
      std::lock_guard lock(m_Mutex);
      workers.swap(m_Workers);
    }
    for (auto& worker : workers) worker.join();
    if (m_Listen >= 0) ::close(m_Listen);
    m_Listen = -1;
  }

  int port() const { return m_Port; }
  std::string Url(std::string_view path = "") const {
    return "http://127.0.0.1:" + std::to_string(m_Port) + std::string(path);
  }
  // Connections accepted so far.
  int connections() const { return m_Connections; }
  // Requests read so far whose request line names `path` (all but ClosesAtOnce read them).
  int requestsFor(std::string_view path) {
    std::lock_guard lock(m_Mutex);
    int n = 0;
    for (auto& line : m_RequestLines) n += line.find(path) != std::string::npos;
    return n;
  }
  // Body bytes written to clients so far.
  long long bytesSent() const { return m_BytesSent; }

 private:
  void AcceptLoop() {
    while (!m_Stopping) {
      pollfd entry{m_Listen, POLLIN, 0};
      if (::poll(&entry, 1, 20) <= 0) continue;
      int client = ::accept(m_Listen, nullptr, nullptr);
      if (client < 0) continue;
      ++m_Connections;
      std::lock_guard lock(m_Mutex);
      m_Workers.emplace_back([this, client] {
        Serve(client);
        ::close(client);
      });
    }
  }

  // Waits up to `ms` while the server runs; false once it is stopping.
  bool Pause(std::chrono::milliseconds ms) {
    auto until = std::chrono::steady_clock::now() + ms;
    while (std::chrono::steady_clock::now() < until) {
      if (m_Stopping) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return !m_Stopping;
  }

  // Reads until the end of the request's headers (the client sends no body).
  void ReadRequest(int client) {
    std::string seen;
    while (!m_Stopping && seen.find("\r\n\r\n") == std::string::npos) {
      pollfd entry{client, POLLIN, 0};
      if (::poll(&entry, 1, 20) <= 0) continue;
      char buffer[2048];
      ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) return;
      seen.append(buffer, size_t(n));
    }
    std::lock_guard lock(m_Mutex);
    m_RequestLines.push_back(seen.substr(0, seen.find("\r\n")));
  }

  bool Send(int client, std::string_view bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
      if (m_Stopping) return false;
      ssize_t n = ::send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return false;  // the client has gone
      sent += size_t(n);
    }
    return true;
  }

  void Serve(int client) {
    if (fault == Fault::ClosesAtOnce) return;
    ReadRequest(client);
    switch (fault) {
      case Fault::NeverAnswers:
        while (Pause(std::chrono::milliseconds(100))) {}
        return;
      case Fault::Answers500:
        Send(client, "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 4\r\nConnection: close\r\n\r\noops");
        return;
      case Fault::Trickles: {
        std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                           std::to_string(trickleBody.size()) + "\r\nConnection: close\r\n\r\n";
        if (!Send(client, head)) return;
        for (char c : trickleBody) {
          if (!Pause(trickleGap) || !Send(client, std::string_view(&c, 1))) return;
          ++m_BytesSent;
        }
        return;
      }
      case Fault::Sends50MB: {
        if (!Send(client, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n")) return;
        std::string piece(64 * 1024, ' ');
        piece.front() = '[';
        for (long long total = 0; total < 50LL * 1000 * 1000; total += static_cast<long long>(piece.size())) {
          if (!Send(client, piece)) return;
          m_BytesSent += static_cast<long long>(piece.size());
          piece.front() = ' ';
        }
        return;
      }
      case Fault::ClosesAtOnce:
        return;
    }
  }

  int m_Listen = -1;
  int m_Port = 0;
  std::atomic<bool> m_Stopping{false};
  std::atomic<int> m_Connections{0};
  std::atomic<long long> m_BytesSent{0};
  std::thread m_Acceptor;
  std::mutex m_Mutex;
  std::vector<std::thread> m_Workers;
  std::vector<std::string> m_RequestLines;
};

}  // namespace testing_support
