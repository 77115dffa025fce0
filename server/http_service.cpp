// cpp-httplib glue: our own connection loop (for the request deadline), the routes that
// all lead to RequestHandler, and the log line of every exchange.
#include "server/http_service.h"

#include "server/deadline_socket_stream.h"
#include "server/request_log.h"

#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <spdlog/spdlog.h>

#include <cerrno>
#include <cstdlib>
#include <exception>

namespace chatgame::server {

namespace {

using Clock = DeadlineSocketStream::Clock;

// What the handler and the log line of one request share; it lives on the worker's stack
// while the library reads, routes and answers that request on the same thread.
struct Exchange {
  Clock::time_point started;
  std::string note;
  bool closeConnection = false;  // the body was not (all) read: the stream is out of step
  bool logged = false;
};
thread_local Exchange* t_Exchange = nullptr;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Note(std::string note) {
  if (t_Exchange) t_Exchange->note = std::move(note);
}

void CloseAfterAnswer(httplib::Response& res) {
  res.set_header("Connection", "close");
  if (t_Exchange) t_Exchange->closeConnection = true;
}

void Refuse(httplib::Response& res, int status, std::string reason, bool closeConnection) {
  res.status = status;
  res.set_content(reason + "\n", "text/plain; charset=utf-8");
  Note(std::move(reason));
  if (closeConnection) CloseAfterAnswer(res);
}

// The body length a request declares; -1 when it declares none or nothing readable.
long long DeclaredLength(const httplib::Request& req) {
  if (!req.has_header("Content-Length")) return -1;
  std::string text = req.get_header_value("Content-Length");
  char* end = nullptr;
  errno = 0;
  long long length = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || end == text.c_str() || *end != '\0' || length < 0) return -1;
  return length;
}

}  // namespace

class HttpService::Server final : public httplib::Server {
 public:
  Server(const RequestHandler& handler, const HttpServiceOptions& options) : m_Handler(handler), m_Options(options) {
    size_t threads = options.threads;
    new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    auto seconds = [](std::chrono::milliseconds ms) { return std::max<time_t>(1, time_t(ms.count() / 1000)); };
    set_keep_alive_max_count(options.keepAliveMaxCount);
    set_keep_alive_timeout(seconds(options.keepAliveTimeout));
    set_payload_max_length(RequestHandler::kMaxBodyBytes);

    set_pre_routing_handler(
        [this](const httplib::Request& req, httplib::Response& res) { return PreRoute(req, res); });
    auto withoutBody = [this](const httplib::Request& req, httplib::Response& res) { Answer(req, res, req.body); };
    auto withBody = [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
      ReadAndAnswer(req, res, reader);
    };
    Get(".*", withoutBody);
    Options(".*", withoutBody);
    Post(".*", withBody);
    Put(".*", withBody);
    Patch(".*", withBody);
    Delete(".*", withBody);

    set_logger([](const httplib::Request& req, const httplib::Response& res) {
      RequestLogEntry entry;
      entry.remote = req.remote_addr + ":" + std::to_string(req.remote_port);
      entry.method = req.method;
      entry.path = req.path;
      entry.status = res.status;
      entry.responseBytes = res.body.size();
      if (t_Exchange) {
        entry.milliseconds = MillisecondsSince(t_Exchange->started);
        entry.note = t_Exchange->note;
        t_Exchange->logged = true;
      }
      LogRequest(entry);
    });
    set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr error) {
      std::string what = "unknown exception";
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        what = e.what();
      } catch (...) {
      }
      Refuse(res, 500, "internal error: " + what, true);
    });
  }

 private:
  // Before the library reads any body: what can be answered (or must be refused) without it.
  HandlerResponse PreRoute(const httplib::Request& req, httplib::Response& res) {
    // Refused before a byte of it is read; the unread body ends the connection.
    if (DeclaredLength(req) > (long long)RequestHandler::kMaxBodyBytes) {
      Refuse(res, 413, "declared body of " + std::to_string(DeclaredLength(req)) + " bytes, over " +
                           std::to_string(RequestHandler::kMaxBodyBytes), true);
      return HandlerResponse::Handled;
    }
    // No length and not chunked: the body is empty. (The library would read a POST
    // like that until the client closes.)
    if (!req.has_header("Content-Length") && !req.has_header("Transfer-Encoding")) {
      Answer(req, res, {});
      return HandlerResponse::Handled;
    }
    // Methods the library has no routes for (TRACE, CONNECT...) still get our 404 or 405,
    // unread body and all.
    static const char* kRouted[] = {"GET", "HEAD", "POST", "PUT", "PATCH", "DELETE", "OPTIONS"};
    for (const char* method : kRouted)
      if (req.method == method) return HandlerResponse::Unhandled;
    Answer(req, res, {});
    CloseAfterAnswer(res);
    return HandlerResponse::Handled;
  }

  void Answer(const httplib::Request& req, httplib::Response& res, std::string body) {
    HttpRequest request;
    request.method = req.method;
    request.path = req.path;
    request.headers.assign(req.headers.begin(), req.headers.end());
    request.body = std::move(body);
    HttpResponse response = m_Handler.Handle(request);
    res.status = response.status;
    for (const auto& [name, value] : response.headers) res.set_header(name, value);
    res.set_content(response.body, response.contentType);
    Note(std::move(response.note));
  }

  void ReadAndAnswer(const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
    // A multipart body is no form of ours; it stays unread (the handler refuses it).
    if (req.is_multipart_form_data()) {
      Answer(req, res, {});
      CloseAfterAnswer(res);
      return;
    }
    std::string body;
    bool tooLarge = false;
    bool complete = reader([&](const char* data, size_t length) {
      if (body.size() + length > RequestHandler::kMaxBodyBytes) {
        tooLarge = true;
        return false;
      }
      body.append(data, length);
      return true;
    });
    if (!complete) {
      if (tooLarge || res.status == 413)
        Refuse(res, 413, "body over " + std::to_string(RequestHandler::kMaxBodyBytes) + " bytes", true);
      else
        Refuse(res, 400, "body not received whole", true);
      return;
    }
    Answer(req, res, std::move(body));
  }

  // Our loop instead of the library's, for the deadline of each request; otherwise the
  // same keep-alive rules.
  bool process_and_close_socket(socket_t sock) override {
    // Headers and body go out in separate writes; Nagle would hold the second one back.
    int one = 1;
    ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    DeadlineSocketStream stream(sock, m_Options.ioTimeout);
    auto running = [this] { return svr_sock_ != INVALID_SOCKET; };
    bool ok = false;
    bool lingering = false;
    for (size_t left = m_Options.keepAliveMaxCount; left > 0 && running(); --left) {
      if (!stream.WaitForRequest(m_Options.keepAliveTimeout, running)) break;
      Exchange exchange;
      exchange.started = Clock::now();
      stream.BeginExchange(exchange.started + m_Options.requestDeadline);
      t_Exchange = &exchange;
      bool connectionClosed = false;
      ok = process_request(stream, left == 1, connectionClosed, nullptr);
      t_Exchange = nullptr;
      if (!exchange.logged) LogUnanswered(stream, exchange);
      if (exchange.closeConnection) lingering = true;
      if (!ok || connectionClosed || exchange.closeConnection) break;
    }
    if (lingering) DrainBeforeClose(sock);
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return ok;
  }

  // Closing with unread bytes in the receive queue sends a reset, which may reach the
  // client before our refusal does: say we are done, and swallow what still comes for a
  // moment.
  void DrainBeforeClose(socket_t sock) {
    ::shutdown(sock, SHUT_WR);
    auto end = Clock::now() + std::min(m_Options.ioTimeout, std::chrono::milliseconds(1000));
    size_t swallowed = 0;
    char buffer[4096];
    while (swallowed < 1024 * 1024) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
      if (left.count() <= 0) break;
      pollfd entry{sock, POLLIN, 0};
      if (::poll(&entry, 1, int(left.count())) <= 0) break;
      ssize_t n = ::recv(sock, buffer, sizeof buffer, MSG_DONTWAIT);
      if (n <= 0) break;
      swallowed += size_t(n);
    }
  }

  void LogUnanswered(const DeadlineSocketStream& stream, const Exchange& exchange) {
    RequestLogEntry entry;
    int port = 0;
    stream.get_remote_ip_and_port(entry.remote, port);
    entry.remote += ":" + std::to_string(port);
    entry.milliseconds = MillisecondsSince(exchange.started);
    std::string received = std::to_string(stream.bytesReadInExchange()) + " bytes received";
    if (stream.deadlinePassed())
      entry.note = "request not complete within " + std::to_string(m_Options.requestDeadline.count()) + " ms (" +
                   received + ")";
    else
      entry.note = "no complete request (" + received + ")";
    LogRequest(entry);
  }

  const RequestHandler& m_Handler;
  HttpServiceOptions m_Options;

 public:
  // The library listens with a backlog of 5: a burst of new connections beyond that has its
  // handshakes dropped and retried a second later. Linux lets a second listen() widen it.
  void WidenBacklog() { ::listen(svr_sock_, SOMAXCONN); }
};

HttpService::HttpService(const RequestHandler& handler, HttpServiceOptions options)
    : m_Server(std::make_unique<Server>(handler, options)), m_Options(std::move(options)) {}

HttpService::~HttpService() { Stop(); }

bool HttpService::Start(std::string& error) {
  if (m_Thread.joinable()) return true;
  // spdlog builds its registry on first use; let that happen here, before any worker exists.
  spdlog::default_logger_raw();
  if (m_Options.port == 0) {
    m_Port = m_Server->bind_to_any_port(m_Options.bindAddress);
  } else if (m_Server->bind_to_port(m_Options.bindAddress, m_Options.port)) {
    m_Port = m_Options.port;
  } else {
    m_Port = -1;
  }
  if (m_Port <= 0) {
    error = "cannot listen on " + m_Options.bindAddress + ":" + std::to_string(m_Options.port) +
            " (address in use or not this machine's?)";
    return false;
  }
  m_Server->WidenBacklog();
  m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
  // stop() before the accept loop runs would be missed and leave the thread listening.
  auto deadline = Clock::now() + std::chrono::seconds(10);
  while (!m_Server->is_running() && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (!m_Server->is_running()) {
    error = "the accept loop did not start";
    return false;
  }
  return true;
}

void HttpService::Stop() {
  if (!m_Thread.joinable()) return;
  m_Server->stop();
  m_Thread.join();
}

bool HttpService::isRunning() const { return m_Server->is_running(); }

std::string HttpService::Url() const {
  bool v6 = m_Options.bindAddress.find(':') != std::string::npos;
  std::string host = v6 ? "[" + m_Options.bindAddress + "]" : m_Options.bindAddress;
  return "http://" + host + ":" + std::to_string(m_Port);
}

}  // namespace chatgame::server
