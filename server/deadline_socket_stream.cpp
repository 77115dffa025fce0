// Buffered, deadline-bound socket I/O for one connection of the web service.
#include "server/deadline_socket_stream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace chatgame::server {

namespace {

// For a family other than IPv4 or IPv6, ip becomes empty and port keeps the caller's value.
void AddressText(const sockaddr_storage& address, std::string& ip, int& port) {
  char text[INET6_ADDRSTRLEN] = {};
  if (address.ss_family == AF_INET) {
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
    inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
    port = ntohs(v4.sin_port);
  } else if (address.ss_family == AF_INET6) {
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
    inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
    port = ntohs(v6.sin6_port);
  }
  ip = text;
}

}  // namespace

DeadlineSocketStream::DeadlineSocketStream(socket_t socket, std::chrono::milliseconds ioTimeout)
    : m_Socket(socket), m_IoTimeout(ioTimeout) {}

bool DeadlineSocketStream::WaitForRequest(std::chrono::milliseconds idle, const std::function<bool()>& keepWaiting) {
  // Bytes left from an earlier recv are already off the socket, so poll would not report them.
  if (m_BufferBegin < m_BufferEnd) return true;
  constexpr std::chrono::milliseconds kSlice{50};
  auto end = Clock::now() + idle;
  while (keepWaiting()) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    if (left.count() <= 0) return false;
    pollfd entry{m_Socket, POLLIN, 0};
    // Short slices let keepWaiting be asked again: an idle of 120 ms is polled as about 50, 50 and
    // 20 ms. An interrupted poll just goes round the loop.
    int ready = ::poll(&entry, 1, int(std::min(left, kSlice).count()));
    if (ready < 0 && errno != EINTR) return false;
    if (ready > 0) {
      // Readable may also mean closed: peek so a plain close is not taken for a request.
      char byte;
      ssize_t n = ::recv(m_Socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
      // 0 is an orderly close and a negative value an error; a peeked byte stays in the socket for
      // read.
      return n > 0;
    }
  }
  return false;
}

void DeadlineSocketStream::BeginExchange(Clock::time_point deadline) {
  // The buffer is left alone, since it may already hold the start of this request.
  m_Deadline = deadline;
  m_BytesRead = 0;
}

bool DeadlineSocketStream::Wait(short events) const {
  while (true) {
    auto now = Clock::now();
    if (now >= m_Deadline) return false;
    // Rounded up, because 0.4 ms cut to 0 would make poll give up before the deadline. With 1200.3
    // ms left and a 5000 ms I/O timeout, poll gets 1201.
    auto untilDeadline = std::chrono::ceil<std::chrono::milliseconds>(m_Deadline - now);
    auto timeout = std::min(m_IoTimeout, untilDeadline);
    pollfd entry{m_Socket, events, 0};
    int ready = ::poll(&entry, 1, int(timeout.count()));
    if (ready > 0) return true;
    if (ready == 0) return false;
    // After a signal the loop measures the time to the deadline afresh, so interruptions cannot
    // stretch the exchange past it.
    if (errno != EINTR) return false;
  }
}

bool DeadlineSocketStream::is_readable() const { return m_BufferBegin < m_BufferEnd || Wait(POLLIN); }

bool DeadlineSocketStream::is_writable() const { return Wait(POLLOUT); }

ssize_t DeadlineSocketStream::read(char* ptr, size_t size) {
  if (size == 0) return 0;
  // Refills only when empty, so a read never waits while bytes are at hand: asked for 100 with 10
  // buffered, it returns 10, and the caller must ask again.
  if (m_BufferBegin == m_BufferEnd) {
    if (!Wait(POLLIN)) return -1;
    ssize_t n;
    do {
      n = ::recv(m_Socket, m_Buffer.data(), m_Buffer.size(), 0);
    } while (n < 0 && errno == EINTR);
    // Passes on 0 for a closed peer and a negative value for an error; the buffer stays empty.
    if (n <= 0) return n;
    m_BufferBegin = 0;
    m_BufferEnd = size_t(n);
    m_BytesRead += size_t(n);
  }
  size_t count = std::min(size, m_BufferEnd - m_BufferBegin);
  std::memcpy(ptr, m_Buffer.data() + m_BufferBegin, count);
  m_BufferBegin += count;
  return ssize_t(count);
}

ssize_t DeadlineSocketStream::write(const char* ptr, size_t size) {
  if (!Wait(POLLOUT)) return -1;
  ssize_t n;
  do {
    // MSG_NOSIGNAL turns a write to a closed peer into an error return instead of a SIGPIPE that
    // would end the process. Fewer bytes than size may be taken, so the caller must go by the
    // result.
    n = ::send(m_Socket, ptr, size, MSG_NOSIGNAL);
  } while (n < 0 && errno == EINTR);
  return n;
}

void DeadlineSocketStream::get_remote_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  // If the lookup fails, ip and port stay as the caller passed them.
  if (::getpeername(m_Socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) AddressText(address, ip, port);
}

void DeadlineSocketStream::get_local_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  if (::getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) AddressText(address, ip, port);
}

}  // namespace chatgame::server
