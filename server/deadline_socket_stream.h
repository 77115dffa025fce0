// One accepted connection as cpp-httplib's Stream, with two clocks: each wait for bytes
// (in or out) is cut at the I/O timeout, and one whole request, however slowly it trickles
// in, at its deadline. The library's own read timeout restarts with every byte, so a client
// sending one byte every few seconds would hold a worker for ever without the second clock.
#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace chatgame::server {

class DeadlineSocketStream final : public httplib::Stream {
 public:
  using Clock = std::chrono::steady_clock;

  DeadlineSocketStream(socket_t socket, std::chrono::milliseconds ioTimeout);

  // Waits up to `idle` for the next request's first byte, asking `keepWaiting` every few
  // milliseconds (false ends the wait: the service is stopping). False when nothing came
  // or the client closed.
  bool WaitForRequest(std::chrono::milliseconds idle, const std::function<bool()>& keepWaiting);
  // Starts the clock of one request and its answer.
  void BeginExchange(Clock::time_point deadline);
  bool deadlinePassed() const { return Clock::now() >= m_Deadline; }
  size_t bytesReadInExchange() const { return m_BytesRead; }

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* ptr, size_t size) override;
  ssize_t write(const char* ptr, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  socket_t socket() const override { return m_Socket; }

 private:
  // Polls for `events` until ready, the I/O timeout or the deadline, whichever is first.
  bool Wait(short events) const;

  socket_t m_Socket;
  std::chrono::milliseconds m_IoTimeout;
  Clock::time_point m_Deadline = Clock::time_point::max();
  size_t m_BytesRead = 0;
  // The library reads request lines a byte at a time: one recv per 4 KiB, not per byte.
  std::array<char, 4096> m_Buffer{};
  size_t m_BufferBegin = 0;
  size_t m_BufferEnd = 0;
};

}  // namespace chatgame::server
