// Web requests: GET, form POST and picture GET over http, https and file URLs.
// A request is sent when it is created and advances once per frame (the engine's input
// phase, never on another thread); the caller polls it.
//
//   auto request = engine::WebRequest::Get("https://example.com/settings.json");
//   co_await engine::WaitUntil{[&] { return request->isDone(); }};
//   if (request->result() == engine::WebRequestResult::Success) Use(request->text());
//   else engine::log::Error("download failed: {}", request->error());
//
// The request lives as long as its handle: dropping the handle (or destroying the
// routine or object holding it) aborts the transfer and frees everything.
//
// Safety: only http, https and file URLs are accepted, redirects are followed to http and
// https only, TLS certificates and host names are always verified. There is no overall
// timeout unless asked for: a caller that wants one watches downloadProgress (a stall
// detector) or sets WebRequestOptions::timeoutSeconds. Every answer's body has a size
// limit (a default per kind of request, or the caller's): a longer one is aborted at the
// limit, with an error line, before it can fill the memory.
#pragma once

#include "engine/net/web_form.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

enum class WebRequestResult {
  InProgress,
  Success,
  ConnectionError,  // no answer: refused, unreachable, TLS failure, missing file, aborted, bad URL
  ProtocolError,    // the server answered with an HTTP status of 400 or more
};

// Default body limits by kind of request; callers that know their answers pass tighter ones.
inline constexpr std::uint64_t kMaxGetBodyBytes = 16u << 20;      // a download
inline constexpr std::uint64_t kMaxPictureBodyBytes = 32u << 20;  // a picture
inline constexpr std::uint64_t kMaxPostAnswerBytes = 1u << 20;    // the answer to a form post

struct WebRequestOptions {
  double connectTimeoutSeconds = 30;
  double timeoutSeconds = 0;  // the whole transfer; 0 = no limit
  // The longest body accepted; 0 = the default of the request's kind (above). A body
  // declared or grown longer ends the request as a ConnectionError.
  std::uint64_t maxBodyBytes = 0;
};

class WebRequest {
 public:
  static std::unique_ptr<WebRequest> Get(const std::string& url, const WebRequestOptions& options = {});
  // The same GET, asking for a picture; the caller decodes bytes() (PNG or JPEG).
  static std::unique_ptr<WebRequest> GetTexture(const std::string& url, const WebRequestOptions& options = {});
  // POST of the form's fields, in order, as application/x-www-form-urlencoded.
  static std::unique_ptr<WebRequest> Post(const std::string& url, const WebForm& form,
                                          const WebRequestOptions& options = {});

  ~WebRequest();  // aborts a transfer still running
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  const std::string& url() const { return m_Url; }
  const std::string& method() const { return m_Method; }

  bool isDone() const { return m_Result != WebRequestResult::InProgress; }
  WebRequestResult result() const { return m_Result; }
  // Empty on success; otherwise what went wrong, e.g. "HTTP/1.1 404 Not Found",
  // "Couldn't connect to server", "Request aborted".
  const std::string& error() const { return m_Error; }
  // The HTTP status of the final response (after redirects); 0 for file URLs and when no
  // answer came.
  long responseCode() const { return m_ResponseCode; }

  // 0..1. With a known length (Content-Length, file size): received / length. Without one
  // the fraction received / (received + 1 MiB), which creeps towards 1 and changes
  // whenever bytes arrive, so comparing successive values detects a stall. 1 once the
  // request succeeded; a failed request keeps the value it reached.
  float downloadProgress() const;
  // Body bytes received so far (the exact signal for a stall detector).
  std::uint64_t downloadedBytes() const { return m_Body.size(); }

  // The response body so far; for a failed HTTP request, the server's error page.
  std::span<const unsigned char> bytes() const;
  // The body as UTF-8 text, a leading byte-order mark dropped.
  std::string text() const;

  // Stops the transfer: the request is done with ConnectionError "Request aborted".
  // Nothing happens once the request is done.
  void Abort();

  // Requests whose transfer is still running, across the process.
  static int activeCount();
  // The body limit this request runs with.
  std::uint64_t maxBodyBytes() const { return m_MaxBodyBytes; }

 private:
  friend class WebTransfers;
  struct Easy;

  WebRequest(std::string url, std::string method);
  void Start(const std::string* postBody, bool wantsPicture, const WebRequestOptions& options,
             std::uint64_t defaultMaxBody);
  void Fail(std::string error);
  void Finish(int curlCode);  // called by the transfer driver when curl is done with it
  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
  static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);

  std::string m_Url;
  std::string m_Method;
  WebRequestResult m_Result = WebRequestResult::InProgress;
  std::string m_Error;
  long m_ResponseCode = 0;
  std::string m_StatusLine;
  std::string m_Body;
  std::uint64_t m_MaxBodyBytes = 0;
  bool m_OverLimit = false;  // the body passed m_MaxBodyBytes: the transfer was cut
  std::unique_ptr<Easy> m_Easy;
};

}  // namespace engine
