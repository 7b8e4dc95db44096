/*
 * Runs HTTP and local file transfers through libcurl's multi interface, with the library opened at
 * run time. Start builds a Transfer, sets up its easy handle and adds it to the one multi handle;
 * Poll then moves the transfers forward, and libcurl calls back into the Transfer, which hands
 * status, headers, body and progress to its sink. A failure during Start is kept and reported by a
 * later Poll, so the caller has the id first. A finished transfer is removed before its sink hears
 * OnFinished; Cancel and the destructor remove transfers without that call.
 */
#include "engine/net/CurlHttpTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/SharedLibrary.h"
#include "engine/net/NetInternal.h"

namespace engine {

namespace {

// libcurl and the libraries it pulls in (TLS, HTTP/2, name lookups, LDAP,
// Kerberos) are opened at the first transfer, not by the loader at the
// program's start: a run that sends nothing does not pay for relocating them.
struct CurlApi {
  // decltype takes the exact signature from curl's header without calling the function, so no link
  // to libcurl is needed.
  decltype(&::curl_global_init) global_init = nullptr;
  decltype(&::curl_multi_init) multi_init = nullptr;
  decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
  decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&::curl_multi_perform) multi_perform = nullptr;
  decltype(&::curl_multi_info_read) multi_info_read = nullptr;
  decltype(&::curl_easy_init) easy_init = nullptr;
  decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&::curl_easy_setopt) easy_setopt = nullptr;
  decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&::curl_easy_strerror) easy_strerror = nullptr;
  decltype(&::curl_slist_append) slist_append = nullptr;
  decltype(&::curl_slist_free_all) slist_free_all = nullptr;
  std::string failure;  // why libcurl is not there; empty when it is

  bool ready() const { return failure.empty(); }
};

// The static is filled once, on the first call, and C++ makes other threads wait for it. A failure
// is kept as well: later calls see the same text and do not try to load again.
const CurlApi& Curl() {
  static const CurlApi api = [] {
    CurlApi a;
    const SharedLibrary lib = SharedLibrary::Open({"libcurl.so.4", "libcurl.so"}, a.failure);
    if (!lib) {
      a.failure = "libcurl could not be loaded (" + a.failure + ")";
      return a;
    }
    const bool bound =
        lib.Bind(a.global_init, "curl_global_init") && lib.Bind(a.multi_init, "curl_multi_init") &&
        lib.Bind(a.multi_cleanup, "curl_multi_cleanup") && lib.Bind(a.multi_add_handle, "curl_multi_add_handle") &&
        lib.Bind(a.multi_remove_handle, "curl_multi_remove_handle") &&
        lib.Bind(a.multi_perform, "curl_multi_perform") && lib.Bind(a.multi_info_read, "curl_multi_info_read") &&
        lib.Bind(a.easy_init, "curl_easy_init") && lib.Bind(a.easy_cleanup, "curl_easy_cleanup") &&
        lib.Bind(a.easy_setopt, "curl_easy_setopt") && lib.Bind(a.easy_getinfo, "curl_easy_getinfo") &&
        lib.Bind(a.easy_strerror, "curl_easy_strerror") && lib.Bind(a.slist_append, "curl_slist_append") &&
        lib.Bind(a.slist_free_all, "curl_slist_free_all");
    if (!bound) {
      a.failure = "libcurl lacks a function the game calls";
      return a;
    }
    // Must come before a handle is made; inside the static's initializer it runs once, ahead of
    // each use of the table.
    a.global_init(CURL_GLOBAL_DEFAULT);
    return a;
  }();
  return api;
}

// Header lines arrive with their CR LF, which goes here too, so the blank line that ends the
// headers becomes empty.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

// Rounds up so that a tiny positive limit does not become 0, which libcurl reads as no limit or
// its default: 0.0004 s gives 1 ms.
long Milliseconds(double seconds) { return static_cast<long>(std::ceil(seconds * 1000.0)); }

// Folds libcurl's many codes into the few kinds a sink is told of. A code not listed becomes
// Unknown, and the detail text passed beside it still says what happened.
TransferFailure MapCurlCode(CURLcode code) {
  switch (code) {
    case CURLE_OK:
      return TransferFailure::None;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return TransferFailure::CannotResolveHost;
    case CURLE_COULDNT_CONNECT:
      return TransferFailure::CannotConnect;
    case CURLE_OPERATION_TIMEDOUT:
      return TransferFailure::TimedOut;
    case CURLE_TOO_MANY_REDIRECTS:
      return TransferFailure::TooManyRedirects;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CLIENTCERT:
      return TransferFailure::SslFailure;
    case CURLE_SEND_ERROR:
      return TransferFailure::SendFailed;
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
    case CURLE_BAD_CONTENT_ENCODING:
      return TransferFailure::ReceiveFailed;
    // Also the result when OnBody returns 0 because the sink refused the bytes.
    case CURLE_WRITE_ERROR:
      return TransferFailure::WriteFailed;
    case CURLE_FILE_COULDNT_READ_FILE:
    case CURLE_READ_ERROR:
      return TransferFailure::CannotReadFile;
    case CURLE_URL_MALFORMAT:
      return TransferFailure::MalformedUrl;
    case CURLE_UNSUPPORTED_PROTOCOL:
      return TransferFailure::UnsupportedProtocol;
    case CURLE_ABORTED_BY_CALLBACK:
      return TransferFailure::Aborted;
    // Comes from the CURLOPT_MAXFILESIZE_LARGE bound set in Configure.
    case CURLE_FILESIZE_EXCEEDED:
      return TransferFailure::ReplyTooLarge;
    default:
      return TransferFailure::Unknown;
  }
}

}  // namespace

const char* RedirectProtocols(std::string_view url) {
  constexpr std::string_view kSecure = "https://";
  const bool secure =
      url.size() >= kSecure.size() && net_internal::EqualsIgnoreCase(url.substr(0, kSecure.size()), kSecure);
  return secure ? "https" : "http,https";
}

// libcurl holds this object's address, as the callbacks' user pointer and as the handle's private
// pointer, and that of errorBuffer. It must not move while the easy handle lives, which is why the
// map holds it through a unique_ptr.
struct CurlHttpTransport::Transfer {
  TransferId id = 0;
  CURL* easy = nullptr;
  // libcurl keeps the pointer and does not copy the list, so it is freed only after the easy
  // handle is gone.
  curl_slist* headerList = nullptr;
  // Owns the body bytes that CURLOPT_POSTFIELDS points at.
  HttpTransferRequest request;
  // Not owned: it must stay valid until OnFinished or until the transfer is cancelled.
  HttpTransferSink* sink = nullptr;
  // Stays empty when libcurl has no details to give; Poll then falls back to the code's general
  // text.
  char errorBuffer[CURL_ERROR_SIZE] = {};
  // Set up failed before libcurl saw it; reported by the next poll.
  bool failedAtStart = false;
  std::string startFailure;

  // Called by libcurl once for each header line, which is not null-terminated. It returns the full
  // count even for lines it ignores, since any other count makes libcurl fail the transfer. Each
  // reply has its own status line, so a followed redirect calls OnResponseStart again.
  static std::size_t OnHeader(char* buffer, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    std::string_view line = Trim(std::string_view(buffer, n));
    if (line.empty()) return n;
    if (line.size() > 5 && line.substr(0, 5) == "HTTP/") {
      // "HTTP/1.1 404 Not Found", "HTTP/2 200"
      std::int64_t code = 0;
      // For "HTTP/1.1 404 Not Found" the space is at 8, the digits give 404 and the rest trims to
      // "Not Found". "HTTP/2 200" leaves the reason empty.
      std::string_view reason;
      const std::size_t sp = line.find(' ');
      if (sp != std::string_view::npos) {
        std::size_t i = sp + 1;
        while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])))
          code = code * 10 + (line[i++] - '0');
        reason = Trim(line.substr(i));
      }
      t->sink->OnResponseStart(code, reason);
      return n;
    }
    // Looks at the raw buffer because Trim has already taken the leading blank off `line`.
    if (buffer[0] == ' ' || buffer[0] == '\t') return n;  // obsolete folded line
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) return n;
    t->sink->OnResponseHeader(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    return n;
  }

  // A count other than n makes libcurl stop with CURLE_WRITE_ERROR, so returning 0 is how a sink's
  // refusal ends the transfer. For an empty call, 0 is the full count and no error.
  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    if (n == 0) return 0;
    return t->sink->OnResponseBody(reinterpret_cast<const std::uint8_t*>(data), n) ? n : 0;
  }

  // The totals are 0 while libcurl does not know them. Returning 0 lets the transfer go on;
  // another value could abort it.
  static int OnProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow) {
    auto* t = static_cast<Transfer*>(user);
    t->sink->OnProgress(static_cast<std::uint64_t>(dlNow), static_cast<std::uint64_t>(dlTotal),
                        static_cast<std::uint64_t>(ulNow), static_cast<std::uint64_t>(ulTotal));
    return 0;
  }

  // Returns an empty string on success, else what went wrong.
  std::string Configure() {
    const HttpTransferRequest& r = request;
    // curl_easy_setopt is variadic and converts nothing, so each value must already have the type
    // its option expects: long, curl_off_t or a pointer. Hence the L suffixes and casts below.
    auto set = [this](CURLoption option, auto value) -> bool {
      return Curl().easy_setopt(easy, option, value) == CURLE_OK;
    };
    bool ok = true;
    ok &= set(CURLOPT_URL, r.url.c_str());
    // Lets Poll get from a finished easy handle back to its Transfer.
    ok &= set(CURLOPT_PRIVATE, static_cast<void*>(this));
    ok &= set(CURLOPT_ERRORBUFFER, errorBuffer);
    // Keeps libcurl from using signals for its timeouts, which would be unsound in a program with
    // several threads.
    ok &= set(CURLOPT_NOSIGNAL, 1L);
    ok &= set(CURLOPT_USERAGENT, "Tarvello");
    // The localFile flag decides the scheme, not the address: a request without it cannot open a
    // file: URL, and one with it cannot reach the network.
    ok &= set(CURLOPT_PROTOCOLS_STR, r.localFile ? "file" : "http,https");
    // A server must never be able to send us to a local file, nor from a
    // secure address to one anybody on the way can read and change.
    ok &= set(CURLOPT_REDIR_PROTOCOLS_STR, RedirectProtocols(r.url));
    // The two checks work together: this one verifies the certificate's chain, the next that the
    // certificate names the host asked for.
    ok &= set(CURLOPT_SSL_VERIFYPEER, 1L);
    ok &= set(CURLOPT_SSL_VERIFYHOST, 2L);
    ok &= set(CURLOPT_FOLLOWLOCATION, r.localFile ? 0L : 1L);
    // libcurl refuses at once a reply whose announced length passes the
    // bound; the receiver counts the bytes of the others.
    if (r.maxBodyBytes > 0) ok &= set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxBodyBytes));
    // Any negative limit becomes -1, libcurl's value for no limit; 0 refuses the first redirect.
    ok &= set(CURLOPT_MAXREDIRS, static_cast<long>(r.redirectLimit < 0 ? -1 : r.redirectLimit));
    ok &= set(CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    ok &= set(CURLOPT_HEADERDATA, static_cast<void*>(this));
    ok &= set(CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    ok &= set(CURLOPT_WRITEDATA, static_cast<void*>(this));
    ok &= set(CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
    ok &= set(CURLOPT_XFERINFODATA, static_cast<void*>(this));
    // Progress is off by default, and without this OnProgress would not be called.
    ok &= set(CURLOPT_NOPROGRESS, 0L);

    if (r.totalTimeoutSeconds > 0) ok &= set(CURLOPT_TIMEOUT_MS, Milliseconds(r.totalTimeoutSeconds));
    // Connecting gets the smaller of the two limits that are set: total 30 and stall 10 give 10,
    // and total 0 with stall 10 also gives 10. With neither set, libcurl's own default stays.
    double connectSeconds = r.totalTimeoutSeconds;
    if (r.stallTimeoutSeconds > 0 && (connectSeconds <= 0 || r.stallTimeoutSeconds < connectSeconds))
      connectSeconds = r.stallTimeoutSeconds;
    if (connectSeconds > 0) ok &= set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(connectSeconds));
    if (r.stallTimeoutSeconds > 0) {
      // Below 1 byte per second for that many whole seconds counts as a stall.
      ok &= set(CURLOPT_LOW_SPEED_LIMIT, 1L);
      // The option takes whole seconds, so 2.3 becomes 3 and 0.4 becomes 1; a 0 would turn the
      // check off.
      ok &= set(CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>(std::ceil(r.stallTimeoutSeconds))));
    }

    static const char kEmptyBody[] = "";
    // POST and PUT take this path even without a body, and then send one of length 0.
    const bool sendsBody = r.hasBody || r.method == "POST" || r.method == "PUT";
    if (r.method == "HEAD") {
      ok &= set(CURLOPT_NOBODY, 1L);
    } else if (sendsBody) {
      // The explicit size lets the body hold zero bytes; without it libcurl would measure it as a
      // C string.
      ok &= set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
      ok &= set(CURLOPT_POSTFIELDS, r.body.empty() ? kEmptyBody : reinterpret_cast<const char*>(r.body.data()));
      // CURLOPT_POSTFIELDS makes the request a POST; this replaces only the method word, such as
      // PUT, and keeps the body handling.
      if (r.method != "POST") ok &= set(CURLOPT_CUSTOMREQUEST, r.method.c_str());
    } else if (r.method == "GET") {
      ok &= set(CURLOPT_HTTPGET, 1L);
    } else {
      ok &= set(CURLOPT_CUSTOMREQUEST, r.method.c_str());
    }

    bool hasExpect = false;
    for (const auto& [name, value] : r.headers) {
      if (net_internal::EqualsIgnoreCase(name, "Expect")) hasExpect = true;
      // "Name;" is libcurl's way to send a header with an empty value.
      const std::string line = value.empty() ? name + ";" : name + ": " + value;
      // Append copies the line but returns null on failure and leaves the old list as it was.
      // Going through `next` keeps headerList valid for Remove to free.
      curl_slist* next = Curl().slist_append(headerList, line.c_str());
      if (!next) return "out of memory";
      headerList = next;
    }
    // libcurl would otherwise wait for "100 Continue" before sending bigger bodies.
    if (sendsBody && !hasExpect) {
      // A name with a colon and nothing after it tells libcurl to leave out a header it would add
      // itself. A caller's own Expect header is kept.
      curl_slist* next = Curl().slist_append(headerList, "Expect:");
      if (!next) return "out of memory";
      headerList = next;
    }
    if (headerList) ok &= set(CURLOPT_HTTPHEADER, headerList);
    return ok ? std::string() : std::string("libcurl refused an option");
  }
};

CurlHttpTransport::CurlHttpTransport() = default;

// Remove erases the entry, so the loop takes the first one until none is left. The multi handle
// goes last, after its easy handles are detached.
CurlHttpTransport::~CurlHttpTransport() {
  while (!transfers_.empty()) Remove(*transfers_.begin()->second);
  if (multi_) Curl().multi_cleanup(static_cast<CURLM*>(multi_));
}

// Returns an id even when the setup fails. Nothing is sent yet: adding the handle only queues it,
// and Poll does the work.
HttpTransport::TransferId CurlHttpTransport::Start(HttpTransferRequest request, HttpTransferSink* sink) {
  auto t = std::make_unique<Transfer>();
  t->id = nextId_++;
  t->request = std::move(request);
  t->sink = sink;
  const CurlApi& curl = Curl();
  // Made on the first Start that finds libcurl, then shared by later transfers.
  if (curl.ready() && !multi_) multi_ = curl.multi_init();
  t->easy = curl.ready() ? curl.easy_init() : nullptr;
  if (!curl.ready()) {
    t->failedAtStart = true;
    t->startFailure = curl.failure;
  } else if (!multi_ || !t->easy) {
    t->failedAtStart = true;
    t->startFailure = "libcurl could not make a handle";
  } else if (std::string problem = t->Configure(); !problem.empty()) {
    t->failedAtStart = true;
    t->startFailure = std::move(problem);
  } else if (curl.multi_add_handle(static_cast<CURLM*>(multi_), t->easy) != CURLM_OK) {
    t->failedAtStart = true;
    t->startFailure = "libcurl refused the transfer";
  }
  // This handle is not in the multi handle, so it is cleaned up here. The null tells Remove to
  // skip detaching it, while the header list is still left for Remove to free.
  if (t->failedAtStart && t->easy) {
    curl.easy_cleanup(t->easy);
    t->easy = nullptr;
  }
  const TransferId id = t->id;
  transfers_.emplace(id, std::move(t));
  return id;
}

// An id that is unknown or already finished is ignored.
void CurlHttpTransport::Cancel(TransferId id) {
  auto it = transfers_.find(id);
  if (it != transfers_.end()) Remove(*it->second);
}

// The order matters: detach the easy handle from the multi handle, clean it up, then free the list
// it pointed at. The reference `t` is dead once this returns, so callers copy what they need
// first.
void CurlHttpTransport::Remove(Transfer& t) {
  const CurlApi& curl = Curl();
  if (t.easy) {
    curl.multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
    curl.easy_cleanup(t.easy);
    t.easy = nullptr;
  }
  if (t.headerList) {
    curl.slist_free_all(t.headerList);
    t.headerList = nullptr;
  }
  transfers_.erase(t.id);  // destroys t
}

// Does not wait for the network: it does what can be done now, so it must be called again and
// again for transfers to advance.
void CurlHttpTransport::Poll() {
  if (transfers_.empty()) return;

  // Transfers that never reached libcurl.
  for (auto it = transfers_.begin(); it != transfers_.end();) {
    Transfer& t = *it->second;
    // Step on before Remove, which erases the entry the iterator stood on.
    ++it;
    if (!t.failedAtStart) continue;
    HttpTransferSink* sink = t.sink;
    std::string detail = std::move(t.startFailure);
    Remove(t);
    sink->OnFinished(TransferFailure::Unknown, 0, std::move(detail));
  }
  if (transfers_.empty()) return;

  const CurlApi& curl = Curl();
  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  // libcurl runs the header, body and progress callbacks inside this call, on the caller's thread.
  curl.multi_perform(multi, &running);

  int queued = 0;
  while (CURLMsg* msg = curl.multi_info_read(multi, &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    // The message dies with its handle: copy what we need first.
    CURL* easy = msg->easy_handle;
    const CURLcode code = msg->data.result;
    Transfer* t = nullptr;
    // Gives back the pointer stored with CURLOPT_PRIVATE; libcurl types it as char*, hence the
    // cast.
    curl.easy_getinfo(easy, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
    if (!t) continue;
    // Stays 0 when no reply came, as when the host could not be reached.
    long status = 0;
    curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    std::string detail;
    // The transfer's own buffer is preferred because it is more exact than the code's general
    // text. It is copied now, since the buffer goes with the Transfer.
    if (code != CURLE_OK) detail = t->errorBuffer[0] ? std::string(t->errorBuffer) : curl.easy_strerror(code);
    HttpTransferSink* sink = t->sink;
    Remove(*t);
    sink->OnFinished(MapCurlCode(code), status, std::move(detail));
  }
}

}  // namespace engine
