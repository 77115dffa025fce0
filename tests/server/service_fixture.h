// A real web service on 127.0.0.1 and a free port, over a fresh database file, with short
// limits so tests of slow clients stay quick; and a raw socket client for requests no
// well-behaved HTTP client would send. Header only: the test folder builds *_test.cpp.
#pragma once

#include "server/http_service.h"
#include "server/operator_cli.h"
#include "server/request_handler.h"
#include "server/service_database.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace chatgame::server::testing {

class ServiceFixture : public ::testing::Test {
 protected:
  static constexpr std::chrono::milliseconds kRequestDeadline{800};

  void SetUp() override {
    std::string error;
    m_Database = ServiceDatabase::Open(databasePath(), ServiceDatabase::OpenMode::CreateIfMissing, error);
    ASSERT_TRUE(m_Database) << error;
    ASSERT_TRUE(m_Database->CheckpointInBackground({}, error)) << error;
    m_Handler = std::make_unique<RequestHandler>(*m_Database);
    HttpServiceOptions options;
    options.port = 0;
    options.ioTimeout = std::chrono::milliseconds(500);
    options.requestDeadline = kRequestDeadline;
    options.keepAliveTimeout = std::chrono::milliseconds(1000);
    options.threads = 4;
    m_Service = std::make_unique<HttpService>(*m_Handler, options);
    ASSERT_TRUE(m_Service->Start(error)) << error;
  }

  void TearDown() override {
    if (m_Service) m_Service->Stop();
  }

  std::string databasePath() const { return (m_Dir.path() / "service.db").string(); }
  int port() const { return m_Service->port(); }
  ServiceDatabase& database() { return *m_Database; }

  // Runs the operator command line on the service's database (a connection of its own, as
  // a separate process would have); returns its exit code, `out` gets what it printed.
  int Operator(std::vector<std::string> args, std::string* out = nullptr) {
    args.push_back("--db");
    args.push_back(databasePath());
    std::ostringstream printed, errors;
    int code = RunOperatorCommand(args, printed, errors);
    if (out) *out = printed.str();
    return code;
  }

  testing_support::TempDir m_Dir;
  std::unique_ptr<ServiceDatabase> m_Database;
  std::unique_ptr<RequestHandler> m_Handler;
  std::unique_ptr<HttpService> m_Service;
};

// What came back on a raw connection: the status (0 when the server closed without an
// answer), the body, and whether the server closed the connection within the wait.
struct RawAnswer {
  int status = 0;
  std::string body;
  bool closed = false;
};

// Sends `bytes` on a fresh connection (in pieces of `pieceBytes` every `pieceGap`, all at
// once by default) and reads until the server closes or `wait` passes after the last byte.
inline RawAnswer SendRaw(int port, std::string_view bytes,
                         std::chrono::milliseconds wait = std::chrono::milliseconds(2000), size_t pieceBytes = 0,
                         std::chrono::milliseconds pieceGap = std::chrono::milliseconds(0)) {
  RawAnswer answer;
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(uint16_t(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return answer;
  }
  std::string received;
  auto drain = [&](int timeoutMs) {
    pollfd entry{fd, POLLIN, 0};
    while (::poll(&entry, 1, timeoutMs) > 0) {
      char buffer[4096];
      ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
      if (n <= 0) {
        answer.closed = true;
        return;
      }
      received.append(buffer, size_t(n));
    }
  };
  size_t piece = pieceBytes ? pieceBytes : bytes.size();
  for (size_t sent = 0; sent < bytes.size() && !answer.closed;) {
    ssize_t n = ::send(fd, bytes.data() + sent, std::min(piece, bytes.size() - sent), MSG_NOSIGNAL);
    if (n <= 0) break;  // the server has closed its end
    sent += size_t(n);
    if (pieceGap.count() > 0) drain(int(pieceGap.count()));
  }
  if (!answer.closed) drain(int(wait.count()));
  ::close(fd);
  if (received.rfind("HTTP/1.", 0) == 0 && received.size() >= 12) answer.status = std::stoi(received.substr(9, 3));
  if (size_t end = received.find("\r\n\r\n"); end != std::string::npos) answer.body = received.substr(end + 4);
  return answer;
}

// A complete form POST to /log.php (or `path`) with the given, already encoded, body.
inline std::string FormPost(std::string_view body, std::string_view path = "/log.php") {
  return "POST " + std::string(path) +
         " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
         "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\n\r\n" + std::string(body);
}

}  // namespace chatgame::server::testing
