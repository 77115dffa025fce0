// Per-frame driver of the curl multi handle behind WebRequest.
#include "engine/net/web_transfers.h"

#include "engine/core/engine.h"
#include "engine/core/frame_pacing.h"
#include "engine/core/log.h"
#include "engine/net/web_request.h"

#include <curl/curl.h>

#include <vector>

namespace engine {

namespace {
bool g_Gone = false;
}

WebTransfers& WebTransfers::Instance() {
  static WebTransfers transfers;
  return transfers;
}

bool WebTransfers::available() { return !g_Gone; }

WebTransfers::WebTransfers() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  m_Multi = curl_multi_init();
  if (!m_Multi) log::Error("Web requests: curl_multi_init failed; every request will fail");
  // Systems outlive engine runs, so one registration serves the whole process.
  Engine::Instance().AddSystem(FramePhase::Input, "web requests", [] { Instance().Step(); });
  // Transfers advance once a frame: a window keeps its frames coming while any runs.
  pacing::AddSource([] { return !g_Gone && Instance().activeCount() > 0 ? 0.0 : pacing::kNever; });
}

WebTransfers::~WebTransfers() {
  g_Gone = true;
  for (auto& [easy, request] : m_Active) curl_multi_remove_handle(m_Multi, easy);
  m_Active.clear();
  if (m_Multi) curl_multi_cleanup(m_Multi);
  curl_global_cleanup();
}

Result<void> WebTransfers::Add(WebRequest* request, CURL* easy) {
  if (!m_Multi) return Fail("web requests are unavailable");
  CURLMcode code = curl_multi_add_handle(m_Multi, easy);
  if (code != CURLM_OK) {
    const char* reason = curl_multi_strerror(code);
    return Fail(reason ? reason : "could not start");
  }
  m_Active[easy] = request;
  return {};
}

void WebTransfers::Remove(CURL* easy) {
  if (m_Active.erase(easy)) curl_multi_remove_handle(m_Multi, easy);
}

void WebTransfers::Step() {
  if (!m_Multi || m_Active.empty()) return;
  int running = 0;
  CURLMcode code = curl_multi_perform(m_Multi, &running);
  if (code != CURLM_OK) log::Error("Web requests: curl_multi_perform failed: {}", curl_multi_strerror(code));

  // Collect first: a message's memory dies when its handle is removed.
  std::vector<std::pair<CURL*, CURLcode>> finished;
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(m_Multi, &left))
    if (message->msg == CURLMSG_DONE) finished.emplace_back(message->easy_handle, message->data.result);

  for (auto [easy, result] : finished) {
    auto it = m_Active.find(easy);
    if (it == m_Active.end()) continue;
    WebRequest* request = it->second;
    Remove(easy);
    request->Finish(int(result));
  }
}

}  // namespace engine
