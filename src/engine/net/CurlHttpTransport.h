#pragma once
// The real transport: libcurl's multi interface, driven from the main thread.
// Poll runs curl_multi_perform once, which only does the work that is ready
// and never waits; name lookups run on libcurl's resolver thread. The one
// exception is "file://", which libcurl reads in a single step: keep local
// files read this way small.
//
// Certificates are always verified (peer and host name). Only "file://"
// transfers the game marked as its own read local files; every other one is
// http or https. Redirects may only lead to http and https, never to a local
// file, and from an https address only to https.

#include <cstddef>
#include <map>
#include <memory>
#include <string_view>

#include "engine/net/HttpTransport.h"

namespace engine {

// The schemes a redirect from `url` may lead to, as libcurl's list.
const char* RedirectProtocols(std::string_view url);

class CurlHttpTransport final : public HttpTransport {
 public:
  CurlHttpTransport();
  ~CurlHttpTransport() override;
  CurlHttpTransport(const CurlHttpTransport&) = delete;
  CurlHttpTransport& operator=(const CurlHttpTransport&) = delete;

  TransferId Start(HttpTransferRequest request, HttpTransferSink* sink) override;
  void Cancel(TransferId id) override;
  void Poll() override;
  std::size_t activeTransfers() const override { return transfers_.size(); }

 private:
  struct Transfer;
  void Remove(Transfer& t);

  void* multi_ = nullptr;  // CURLM*, kept opaque so curl.h stays out of this header
  std::map<TransferId, std::unique_ptr<Transfer>> transfers_;
  TransferId nextId_ = 1;
};

}  // namespace engine
