// The one driver of every running web request: a curl multi handle advanced once per
// frame by an engine system in the input phase, without blocking. Used by WebRequest only.
#pragma once

#include "engine/core/result.h"

#include <unordered_map>

typedef void CURL;
typedef void CURLM;

namespace engine {

class WebRequest;

class WebTransfers {
 public:
  static WebTransfers& Instance();
  // False once the process is shutting down (the driver is gone).
  static bool available();

  // Starts driving `easy` for `request`; a failure saying why when curl refuses.
  Result<void> Add(WebRequest* request, CURL* easy);
  // Stops driving `easy`; no-op when it is not driven.
  void Remove(CURL* easy);
  int activeCount() const { return int(m_Active.size()); }

  // One non-blocking round: moves bytes, then finishes the requests curl is done with.
  void Step();

  ~WebTransfers();
  WebTransfers(const WebTransfers&) = delete;
  WebTransfers& operator=(const WebTransfers&) = delete;

 private:
  WebTransfers();

  CURLM* m_Multi = nullptr;
  std::unordered_map<CURL*, WebRequest*> m_Active;
};

}  // namespace engine
