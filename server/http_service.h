// The web service on a TCP port: cpp-httplib moves the bytes, RequestHandler decides the
// answers. Plain HTTP only; TLS belongs to the front proxy of a deployment.
//
// Limits that protect the workers: a body over RequestHandler::kMaxBodyBytes is refused
// (before it is read when its length is declared), each wait for bytes ends at
// `ioTimeout`, one request however it trickles ends at `requestDeadline`, and an idle
// connection closes after `keepAliveTimeout`.
#pragma once

#include "server/request_handler.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>

namespace chatgame::server {

struct HttpServiceOptions {
  std::string bindAddress = "127.0.0.1";
  int port = 8080;  // 0: any free port (see HttpService::port)
  std::chrono::milliseconds ioTimeout{5000};
  std::chrono::milliseconds requestDeadline{10000};
  std::chrono::milliseconds keepAliveTimeout{5000};
  size_t keepAliveMaxCount = 100;
  size_t threads = 32;  // connections answered at once; more wait for a worker
};

class HttpService {
 public:
  HttpService(const RequestHandler& handler, HttpServiceOptions options);
  ~HttpService();  // stops
  HttpService(const HttpService&) = delete;
  HttpService& operator=(const HttpService&) = delete;

  // Binds and answers on a thread of its own; false with `error` when the address cannot
  // be bound.
  bool Start(std::string& error);
  // Stops accepting, lets the requests in progress finish, joins the workers.
  void Stop();
  bool isRunning() const;
  int port() const { return m_Port; }
  std::string Url() const;

 private:
  class Server;
  std::unique_ptr<Server> m_Server;
  HttpServiceOptions m_Options;
  int m_Port = 0;
  std::thread m_Thread;
};

}  // namespace chatgame::server
