// WebRequest: one curl easy handle per request, driven by WebTransfers.
#include "engine/net/web_request.h"

#include "engine/core/log.h"
#include "engine/net/web_transfers.h"
#include "engine/platform/platform.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// The byte count at which progress without a known length reads one half: 1 MiB gives 0.5, 3 MiB
// gives 0.75.
constexpr double kUnknownLengthScale = 1024.0 * 1024.0;

// The scheme in lower case, or empty when the text is no absolute URL.
std::string SchemeOf(const std::string& url) {
  CURLU* parsed = curl_url();
  if (!parsed) return {};
  std::string scheme;
  // The flag lets the parser accept schemes curl cannot transfer, so Start can name the refused
  // scheme instead of calling the URL malformed.
  if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK) {
    char* part = nullptr;
    if (curl_url_get(parsed, CURLUPART_SCHEME, &part, 0) == CURLUE_OK && part) {
      scheme = part;
      // curl allocated this string, so it is copied first and released with curl's own function.
      curl_free(part);
    }
  }
  curl_url_cleanup(parsed);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return scheme;
}

// curl refuses spaces and control bytes in a URL; a path joined from a folder name may
// hold them, so they go out percent-encoded as a browser would send them.
std::string EncodeUnsafeBytes(const std::string& url) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : url) {
    // A space (0x20) becomes %20 and a tab (0x09) %09. '%' itself passes through, so a URL that is
    // already encoded is not encoded twice; bytes from 0x80 up also stay as they are.
    if (c <= 0x20 || c == 0x7F) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      out += char(c);
    }
  }
  return out;
}

}  // namespace

// Owns the curl side of one request. Deleting it at any stage undoes just what Start had set up by
// then.
struct WebRequest::Easy {
  CURL* handle = nullptr;
  curl_slist* headers = nullptr;
  bool driven = false;  // added to the multi handle
  char errorText[CURL_ERROR_SIZE] = {};

  ~Easy() {
    // The handle must leave the multi handle before it is cleaned up, and the header list goes
    // last because curl only borrows it. The driver is a static that may be destroyed before a
    // late request, hence the availability test.
    if (driven && WebTransfers::available()) WebTransfers::Instance().Remove(handle);
    if (handle) curl_easy_cleanup(handle);
    if (headers) curl_slist_free_all(headers);
  }
};

WebRequest::WebRequest(std::string url, std::string method) : m_Url(std::move(url)), m_Method(std::move(method)) {}

WebRequest::~WebRequest() = default;  // Easy's destructor detaches and frees the transfer

std::unique_ptr<WebRequest> WebRequest::Get(const std::string& url, const WebRequestOptions& options) {
  std::unique_ptr<WebRequest> request(new WebRequest(url, "GET"));
  request->Start(nullptr, false, options, kMaxGetBodyBytes);
  return request;
}

std::unique_ptr<WebRequest> WebRequest::GetTexture(const std::string& url, const WebRequestOptions& options) {
  std::unique_ptr<WebRequest> request(new WebRequest(url, "GET"));
  request->Start(nullptr, true, options, kMaxPictureBodyBytes);
  return request;
}

std::unique_ptr<WebRequest> WebRequest::Post(const std::string& url, const WebForm& form,
                                             const WebRequestOptions& options) {
  std::unique_ptr<WebRequest> request(new WebRequest(url, "POST"));
  std::string body = form.Encode();
  request->Start(&body, false, options, kMaxPostAnswerBytes);
  return request;
}

// Checks the URL, configures the curl handle and gives it to the driver. Each refusal goes through
// Fail, so the caller still gets a request object, already done and carrying an error. curl and
// the driver keep the raw `this` pointer, so the object must stay at its address while the
// transfer runs.
void WebRequest::Start(const std::string* postBody, bool wantsPicture, const WebRequestOptions& options,
                       std::uint64_t defaultMaxBody) {
  m_MaxBodyBytes = options.maxBodyBytes > 0 ? options.maxBodyBytes : defaultMaxBody;
  std::string wireUrl = EncodeUnsafeBytes(m_Url);
  std::string scheme = SchemeOf(wireUrl);
  if (scheme.empty()) {
    log::Error("Web request refused: \"{}\" is not an absolute URL", m_Url);
    return Fail("Malformed URL");
  }
  if (scheme != "http" && scheme != "https" && scheme != "file") {
    log::Error("Web request refused: scheme \"{}\" of \"{}\" is not http, https or file", scheme, m_Url);
    return Fail("Unsupported URL scheme: " + scheme);
  }
  if (!WebTransfers::available()) return Fail("web requests are unavailable");

  m_Easy = std::make_unique<Easy>();
  CURL* easy = m_Easy->handle = curl_easy_init();
  if (!easy) return Fail("curl_easy_init failed");

  curl_easy_setopt(easy, CURLOPT_URL, wireUrl.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
  // file is left out here, so a web server cannot redirect a request to a local file.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
  // Keeps curl from using signals for its timeouts, which are unsuited to a process with several
  // threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // curl writes into this buffer during the transfer, so it lives in Easy beside the handle.
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, m_Easy->errorText);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(options.connectTimeoutSeconds * 1000));
  // curl takes whole milliseconds: 2.5 seconds becomes 2500.
  if (options.timeoutSeconds > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(options.timeoutSeconds * 1000));
  // A declared length over the limit is refused before any of the body is read; an
  // undeclared one is cut in OnBody.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(m_MaxBodyBytes));
  std::string agent = platform::PackageId() + "/" + platform::AppVersion();
  curl_easy_setopt(easy, CURLOPT_USERAGENT, agent.c_str());  // curl copies option strings
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebRequest::OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
  if (wantsPicture) {
    m_Easy->headers = curl_slist_append(nullptr, "Accept: image/png, image/jpeg, image/*;q=0.8");
    // curl keeps the pointer and does not copy the list, so Easy holds it until the handle is
    // gone.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, m_Easy->headers);
  }
  if (postBody) {
    // The size must be set before COPYPOSTFIELDS, which copies that many bytes during the call.
    // The copy is needed because the body is a local of Post and is gone before the first Step.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(postBody->size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, postBody->c_str());
  }

  if (Result<void> added = WebTransfers::Instance().Add(this, easy); !added) return Fail(added.error());
  m_Easy->driven = true;
}

void WebRequest::Fail(std::string error) {
  m_Result = WebRequestResult::ConnectionError;
  m_Error = std::move(error);
}

void WebRequest::Finish(int curlCode) {
  // Step has already removed the handle from the driver, so Easy's destructor only has to free it.
  m_Easy->driven = false;
  long code = 0;
  curl_easy_getinfo(m_Easy->handle, CURLINFO_RESPONSE_CODE, &code);
  m_ResponseCode = code;
  auto result = CURLcode(curlCode);
  // Tested before the general error case: a cut made in OnBody reaches this point as a plain write
  // error, whose text would not mention the limit.
  if (m_OverLimit || result == CURLE_FILESIZE_EXCEEDED) {
    log::Error("Web request aborted: the answer from {} is longer than its limit of {} bytes", m_Url, m_MaxBodyBytes);
    m_Body.clear();
    // Gives the memory back now, since the caller may hold the finished request for long.
    m_Body.shrink_to_fit();
    return Fail("Response body over the limit of " + std::to_string(m_MaxBodyBytes) + " bytes");
  }
  if (result != CURLE_OK) {
    std::string text = m_Easy->errorText;
    // curl does not fill the buffer for every failure, so the generic text of the code stands in.
    if (text.empty()) text = curl_easy_strerror(result);
    return Fail(std::move(text));
  }
  // curl counts a 404 as a completed transfer, so the status is judged here. The body is kept as
  // the server's error page. A file URL has code 0 and passes.
  if (code >= 400) {
    m_Result = WebRequestResult::ProtocolError;
    m_Error = m_StatusLine.empty() ? "HTTP " + std::to_string(code) : m_StatusLine;
    return;
  }
  m_Result = WebRequestResult::Success;
}

void WebRequest::Abort() {
  if (isDone()) return;
  m_Easy.reset();  // detaches from the driver and frees the transfer
  Fail("Request aborted");
}

float WebRequest::downloadProgress() const {
  if (m_Result == WebRequestResult::Success) return 1.0f;
  double received = double(m_Body.size());
  if (received <= 0) return 0.0f;
  curl_off_t length = -1;
  if (m_Easy && m_Easy->handle) curl_easy_getinfo(m_Easy->handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  // 256 of 1024 bytes gives 0.25.
  if (length > 0) return float(std::min(1.0, received / double(length)));
  return float(received / (received + kUnknownLengthScale));
}

std::span<const unsigned char> WebRequest::bytes() const {
  return {reinterpret_cast<const unsigned char*>(m_Body.data()), m_Body.size()};
}

std::string WebRequest::text() const {
  // Only the text view drops the mark; bytes() still includes it.
  if (m_Body.size() >= 3 && m_Body.compare(0, 3, "\xEF\xBB\xBF") == 0) return m_Body.substr(3);
  return m_Body;
}

// Asking for the instance after shutdown would touch a destroyed static.
int WebRequest::activeCount() { return WebTransfers::available() ? WebTransfers::Instance().activeCount() : 0; }

std::size_t WebRequest::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
  auto* request = static_cast<WebRequest*>(self);
  std::size_t bytes = size * count;
  // A body of exactly the limit passes. With a limit of 1000 and 900 bytes held, a chunk of 100 is
  // kept, while one of 101 is refused whole and ends the transfer.
  if (request->m_Body.size() + bytes > request->m_MaxBodyBytes) {
    request->m_OverLimit = true;
    return 0;  // curl ends the transfer with a write error; Finish says why
  }
  request->m_Body.append(data, bytes);
  return bytes;
}

std::size_t WebRequest::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
  auto* request = static_cast<WebRequest*>(self);
  // curl passes one header line per call without a terminating zero, so the length must come from
  // the arguments.
  std::string_view line(data, size * count);
  // Each response (redirects included) starts with its status line; keep the last one.
  if (line.starts_with("HTTP/")) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    request->m_StatusLine = std::string(line);
    request->m_Body.clear();  // a redirect's body is not the answer
  }
  // Any other count would make curl abort the transfer.
  return size * count;
}

}  // namespace engine
