// The back end's routes, answered in this process (Backend::Handle) over the
// game's content folder and a data folder of the target's own: every module
// of the program, with players, an account, a signed-in saved-games account,
// a verified e-mail account, a web-shop order, a purchase and an ad showing
// made first, so the fuzzed requests reach past the credential checks.
//
// An input is up to kMaxRequests requests, separated by a line "%%%"; each is
//   METHOD /path?query
//   <the Authorization header's value, or an empty line for none>
//   <the Idempotency-Key, or an empty line for none>
//   <the body, to the end of the request>
// An Authorization line "signed" sends none, and signs the body as the ad
// network signs its reward callbacks (the network's signature header).
// Anywhere in a request "${name}" is the value of a variable: the set-up's
// ("token" and "token2" two players' sessions, "player", "ticket" the
// account's session, "games" the saved-games token and "credential" its
// account's, "access", "refresh", "reference", "cvid" the e-mail account's,
// "order" its web-shop order, "shopRequest" and "shopRedeem" its enciphered
// web-shop records, "purchaseToken", "orderId", "receipt" a purchase,
// "impressionId" an ad shown to its end),
// then any text or number member of an earlier reply of the same input
// (top level, or in "data"). "${cv:name}" is the variable's value (or the
// name itself) enciphered as the e-mail account service's fields are, and
// "${otp}" the last one-time code the service issued. In a body a value is
// written as the inside of a JSON text.
//
// Properties: no request is answered 500 (a handler's failure) or another
// 5xx but 503; a JSON reply is JSON; a request repeated under its
// Idempotency-Key on a player's route gets the same answer; no log line
// carries a token the back end issued.
//
// With FUZZ_BACKEND_TRACE set, each request and its answer is written to
// standard error (for reading what an input does).
//
// The set-up's data is copied aside once and put back after every
// kInputsPerRestore inputs, so what inputs write stays small and an input
// meets at most that many inputs' rows (a failure found leans on them at
// most; run alone, an input starts from the set-up's data). The data folder
// is in /dev/shm when there is one (the back end commits each write to
// disk).

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzInput.h"
#include "engine/crypto/Crypto.h"
#include "platform/backend/Backend.h"
#include "platform/backend/accounts/AccountsModule.h"
#include "platform/backend/ads/AdsProtocol.h"
#include "platform/backend/cvaccounts/CvAccountsModule.h"
#include "platform/backend/cvaccounts/FieldCipher.h"
#include "platform/backend/modules/Modules.h"
#include "platform/backend/savedgames/SavedGamesProtocol.h"
#include "platform/backend/store/StoreProtocol.h"
#include "platform/backend/webshop/WebShopModule.h"

namespace {

namespace fs = std::filesystem;
namespace backend = platform::backend;
using nlohmann::json;

constexpr std::size_t kMaxRequests = 6;
constexpr int kInputsPerRestore = 32;
constexpr std::size_t kMaxVariable = 8192;
constexpr const char* kNetworkSecret = "fuzz-ad-network-secret-0123456789";
constexpr const char* kSavedGamesCredential = "fuzz-saved-games-credential-0123456789abcdef";
constexpr std::string_view kRequestSeparator = "\n%%%\n";
// The members of a reply that are tokens the back end issued: never logged.
const std::set<std::string> kIssuedTokens = {"token", "SessionTicket", "access_token", "refresh_token",
                                             "xsolla_access_token"};

struct Target {
  fs::path folder;
  std::unique_ptr<backend::Backend> backend;
  std::vector<backend::Backend::RouteEntry> routes;
  std::map<std::string, std::string> setUp;  // the set-up's variables
  backend::cvaccounts::CipherSecrets accountCipher;
  // The tokens issued by the set-up, and by the input being run.
  std::set<std::string> setUpSecrets;
  std::set<std::string> secrets;
  std::vector<std::string> log;
  std::mutex logMutex;
  std::string lastCode;
  std::vector<backend::SqlRow> sequences;  // the set-up's AUTOINCREMENT counters
  int inputs = 0;
  bool trace = false;
};

Target& TheTarget() {
  static Target target;
  return target;
}

// As the HTTP front decodes a path (plusIsSpace false) or a query.
std::string PercentDecoded(std::string_view text, bool plusIsSpace) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      out.push_back(static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16)));
      i += 2;
    } else {
      out.push_back(plusIsSpace && text[i] == '+' ? ' ' : text[i]);
    }
  }
  return out;
}

// The text with each "${...}" replaced; inside a body (asJson) as the inside
// of a JSON text.
std::string Substituted(std::string_view text, const std::map<std::string, std::string>& vars, bool asJson) {
  const Target& t = TheTarget();
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t open = text.find("${", at);
    const std::size_t close = open == std::string_view::npos ? open : text.find('}', open + 2);
    if (close == std::string_view::npos) {
      out.append(text.substr(at));
      break;
    }
    out.append(text.substr(at, open - at));
    std::string name(text.substr(open + 2, close - open - 2));
    bool enciphered = false;
    if (name.rfind("cv:", 0) == 0) {
      enciphered = true;
      name.erase(0, 3);
    }
    std::string value;
    if (name == "otp")
      value = t.lastCode;
    else if (const auto found = vars.find(name); found != vars.end())
      value = found->second;
    else
      value = enciphered ? name : std::string();
    if (enciphered) value = backend::cvaccounts::Encipher(t.accountCipher, value);
    if (asJson) {
      const std::string quoted = json(value).dump(-1, ' ', false, json::error_handler_t::replace);
      value = quoted.substr(1, quoted.size() - 2);
    }
    out += value;
    at = close + 1;
  }
  return out;
}

platform::ContentRequest Request(std::string_view method, std::string_view target, std::string authorization,
                                 const std::string& key, std::string body) {
  std::string signature;
  if (authorization == "signed") {
    authorization.clear();
    signature = engine::crypto::ToHex(
        engine::crypto::HmacSha256(engine::crypto::AsBytes(kNetworkSecret), engine::crypto::AsBytes(body)));
  }
  platform::ContentRequest request;
  request.method = std::string(method);
  const std::size_t query = target.find('?');
  request.path = PercentDecoded(target.substr(0, query), false);
  if (query != std::string_view::npos) {
    std::string_view rest = target.substr(query + 1);
    while (!rest.empty()) {
      const std::string_view pair = rest.substr(0, rest.find('&'));
      rest.remove_prefix(std::min(rest.size(), pair.size() + 1));
      const std::size_t equals = pair.find('=');
      request.params.emplace(
          PercentDecoded(pair.substr(0, equals), true),
          equals == std::string_view::npos ? std::string() : PercentDecoded(pair.substr(equals + 1), true));
    }
  }
  request.body = std::move(body);
  request.authorization = authorization;
  request.idempotencyKey = key;
  request.contentType = "application/json";
  request.headers = {{"Content-Type", request.contentType}, {"GAME_ID", "TRV"}, {"DEVICE_ID", "fuzz-device"}};
  if (!authorization.empty()) request.headers.emplace_back("Authorization", authorization);
  if (!key.empty()) request.headers.emplace_back("Idempotency-Key", key);
  if (!signature.empty()) request.headers.emplace_back(std::string(backend::ads::kSignatureHeader), signature);
  return request;
}

// The reply's text and number members (top level, and in "data") as
// variables; the issued tokens among them are secrets.
// Lists longer than this (the store's products) give no variables worth reading.
constexpr std::size_t kMaxRemembered = 16384;

// Answers whether a reply that says it is JSON is JSON.
bool Remember(const platform::ContentResponse& reply, std::map<std::string, std::string>& vars) {
  const bool saysJson = reply.contentType.rfind("application/json", 0) == 0;
  if (reply.body.size() > kMaxRemembered) return !saysJson || json::accept(reply.body);
  const json value = json::parse(reply.body, nullptr, false);
  if (value.is_discarded()) return !saysJson;
  if (!value.is_object()) return true;
  auto take = [&](const json& object) {
    for (const auto& [name, member] : object.items()) {
      std::string text;
      if (member.is_string())
        text = member.get<std::string>();
      else if (member.is_number_integer())
        text = member.dump();
      else
        continue;
      if (text.size() > kMaxVariable) continue;
      if (kIssuedTokens.count(name) && text.size() >= 16) TheTarget().secrets.insert(text);
      vars[name] = std::move(text);
    }
  };
  take(value);
  if (const auto data = value.find("data"); data != value.end() && data->is_object()) take(*data);
  return true;
}

platform::ContentResponse Send(const std::string& method, const std::string& path, const std::string& authorization,
                               const json& body, std::map<std::string, std::string>& vars) {
  platform::ContentResponse reply =
      TheTarget().backend->Handle(Request(method, path, authorization, {}, body.is_null() ? "" : body.dump()));
  Remember(reply, vars);
  return reply;
}

// Copies every table of the set-up aside (temporary tables, not in the data
// file), with a trigger on each that notes the table once a request writes to
// it; after each input the noted tables get their rows back.
void KeepSetUp() {
  Target& t = TheTarget();
  t.backend->database().Run([&t](backend::Database::Statements& sql) {
    // No key on it: a trigger's own conflict clause would give way to the
    // writing statement's (an upsert's), so a note is only added when missing.
    sql.Execute("CREATE TEMP TABLE fuzz_written (name TEXT NOT NULL)");
    for (const backend::SqlRow& row :
         sql.Execute("SELECT name FROM main.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"
                     " AND name <> 'schema_migrations' ORDER BY name")) {
      const std::string table = std::get<std::string>(row[0]);
      sql.Execute("CREATE TEMP TABLE fuzz_kept_" + table + " AS SELECT * FROM main." + table);
      for (const char* event : {"INSERT", "UPDATE", "DELETE"})
        sql.Execute("CREATE TEMP TRIGGER fuzz_" + table + "_" + event + " AFTER " + event + " ON main." + table +
                    " BEGIN INSERT INTO fuzz_written (name) SELECT '" + table +
                    "' WHERE NOT EXISTS (SELECT 1 FROM fuzz_written WHERE name = '" + table + "'); END");
    }
    t.sequences = sql.Execute("SELECT name, seq FROM main.sqlite_sequence");
    return true;
  });
}

void PutBackSetUp() {
  Target& t = TheTarget();
  t.backend->database().Run([&t](backend::Database::Statements& sql) {
    const std::vector<backend::SqlRow> written = sql.Execute("SELECT name FROM fuzz_written");
    if (written.empty()) return false;
    sql.Execute("PRAGMA defer_foreign_keys = ON");
    for (const backend::SqlRow& row : written) {
      const std::string table = std::get<std::string>(row[0]);
      sql.Execute("DELETE FROM main." + table);
      sql.Execute("INSERT INTO main." + table + " SELECT * FROM fuzz_kept_" + table);
    }
    sql.Execute("DELETE FROM main.sqlite_sequence");
    for (const backend::SqlRow& row : t.sequences)
      sql.Execute("INSERT INTO main.sqlite_sequence (name, seq) VALUES (?1, ?2)", {row[0], row[1]});
    sql.Execute("DELETE FROM fuzz_written");
    return true;
  });
}

void MakeData() {
  Target& t = TheTarget();
  std::error_code ec;
  const fs::path shm = "/dev/shm";
  const fs::path parent = fs::is_directory(shm, ec) ? shm : fs::temp_directory_path();
  // The folders of runs that stopped on a crash (their process is gone).
  const std::string prefix = "tarvello_fuzz_backend_";
  for (const fs::directory_entry& entry : fs::directory_iterator(parent, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    const pid_t pid = static_cast<pid_t>(std::atol(name.c_str() + prefix.size()));
    if (pid > 0 && kill(pid, 0) != 0 && errno == ESRCH) fs::remove_all(entry.path(), ec);
  }
  t.folder = parent / (prefix + std::to_string(getpid()));
  fs::remove_all(t.folder, ec);

  backend::ModuleSettings settings;
  settings.liveOfferWindows = true;
  settings.pitchOfferSwitch = true;
  settings.ads.offerWallKey = "123e4567-e89b-12d3-a456-426614174000";
  settings.ads.offerWallSecret = "0123456789abcdef0123456789abcdef";
  settings.ads.adSeconds = 0;
  settings.ads.networkSecret = kNetworkSecret;
  // The program's modules, the account service's new password hashes at one
  // round (one of its 100 000 would make a request of one tens of ms).
  std::vector<backend::BackendModule> modules = backend::Modules(settings);
  for (backend::BackendModule& module : modules)
    if (module.name == "cvaccounts") module = backend::cvaccounts::Module({.passwordIterations = 1});
  t.backend = std::make_unique<backend::Backend>(backend::BackendSettings{
      .contentRoot = TARVELLO_FUZZ_CONTENT_ROOT, .dataFolder = t.folder.string(), .modules = modules});
  t.backend->SetLogger([&t](const std::string& line) {
    if (t.trace) std::fprintf(stderr, "log: %s\n", line.c_str());
    std::lock_guard lock(t.logMutex);
    t.log.push_back(line);
  });
  if (!t.backend->OpenData()) {
    std::fprintf(stderr, "fuzz_backend: the back end does not open: %s\n", t.backend->lastError().c_str());
    std::abort();
  }
  t.routes = backend::Backend::Routes(modules);
  t.backend->database().Run([&t](backend::Database::Statements& sql) {
    t.accountCipher = backend::cvaccounts::SecretsFor(sql, backend::cvaccounts::kAccountCipher);
    return true;
  });
  const backend::cvaccounts::CipherSecrets shopCipher = [&t] {
    backend::cvaccounts::CipherSecrets secrets;
    t.backend->database().Run([&](backend::Database::Statements& sql) {
      secrets = backend::cvaccounts::SecretsFor(sql, backend::webshop::kWebShopCipher);
      return true;
    });
    return secrets;
  }();

  std::map<std::string, std::string> vars;
  auto fresh = [&](const char* name) {
    Send("POST", backend::Backend::kSessionPath, {}, nullptr, vars);
    return vars[name] = vars["token"];
  };
  fresh("token2");
  fresh("token");
  Send("POST", backend::accounts::kLoginPath, {},
       {{"TitleId", "TRV"}, {"AndroidDeviceId", "fuzz-device"}, {"CreateAccount", true}}, vars);
  vars["ticket"] = vars["SessionTicket"];
  Send("POST", backend::savedgames::kSignInPath, {},
       {{"account", "fuzz-account"}, {"credential", kSavedGamesCredential}}, vars);
  vars["games"] = vars["token"];
  vars["credential"] = kSavedGamesCredential;
  vars["token"] = vars["token2"];
  fresh("token");

  // A verified e-mail account: registered, its code sent and verified.
  const std::string email = "fuzz@example.com";
  auto enc = [&t](const std::string& text) { return backend::cvaccounts::Encipher(t.accountCipher, text); };
  Send("POST", backend::cvaccounts::kRegisterPath, {},
       {{"emailId", enc(email)}, {"password", enc("pa55word!")}, {"confirmPassword", enc("pa55word!")}}, vars);
  Send("POST", backend::cvaccounts::kSendOtpPath, {}, {{"contactType", "EMAIL"}, {"contactDetail", enc(email)}}, vars);
  vars["reference"] = vars["referenceId"];
  Send("POST", backend::cvaccounts::kVerifyLoginOtpPath, {},
       {{"otp", enc(t.lastCode)}, {"referenceId", vars["reference"]}}, vars);
  vars["access"] = vars["access_token"];
  vars["refresh"] = vars["refresh_token"];
  vars["cvid"] = vars["cvid"].empty() ? vars["CVID"] : vars["cvid"];
  if (!vars["cvid"].empty()) {
    const std::int64_t order =
        backend::webshop::PlaceOrder(*t.backend, vars["cvid"], {*backend::webshop::CatalogueItem("gems")});
    vars["order"] = std::to_string(order);
    const long long id = std::atoll(vars["cvid"].c_str());
    vars["shopRequest"] = backend::cvaccounts::Encipher(shopCipher, json{{"cvsId", id}}.dump());
    vars["shopRedeem"] =
        backend::cvaccounts::Encipher(shopCipher, json{{"cvsId", id}, {"orderId", json::array({order})}}.dump());
  }

  const std::string bearer = "Bearer " + vars["token"];
  Send("POST", backend::store::kPurchasesPath, bearer, {{"productId", "coinpack_5.1"}}, vars);
  Send("POST", std::string(backend::ads::kImpressionsPath), bearer,
       {{"adUnitId", "unit"}, {"placement", "DoubleCoins"}, {"adFormat", "REWARDED"}}, vars);
  Send("POST", std::string(backend::ads::kRewardCallbackPath), "signed",
       {{"impressionId", vars["impressionId"]}, {"placement", "DoubleCoins"}, {"adUnitId", "unit"}}, vars);
  if (t.trace)
    for (const auto& [name, value] : vars)
      std::fprintf(stderr, "set-up: %s = %s\n", name.c_str(), value.substr(0, 80).c_str());
  t.setUp = std::move(vars);
  t.setUpSecrets = t.secrets;
  KeepSetUp();
  std::lock_guard lock(t.logMutex);
  t.log.clear();
}

const backend::Backend::RouteEntry* RouteOf(const platform::ContentRequest& request) {
  const std::string method = request.method == "HEAD" ? "GET" : request.method;
  for (const auto& route : TheTarget().routes)
    if (route.method == method && platform::ContentServer::MatchPath(route.path, request.path)) return &route;
  return nullptr;
}

void Check(const platform::ContentRequest& request, const platform::ContentResponse& reply) {
  if (reply.status == 500) {
    std::fprintf(stderr, "%s %s answered %d %s\n", request.method.c_str(), request.path.c_str(), reply.status,
                 reply.body.c_str());
    fuzz::Fail("a request was answered 500");
  }
  if (reply.status > 500 && reply.status != 503) fuzz::Fail("a request was answered a 5xx other than 503");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  TheTarget().trace = std::getenv("FUZZ_BACKEND_TRACE") != nullptr;
  backend::cvaccounts::SetOneTimeCodeHook(
      [](const std::string&, const std::string& code) { TheTarget().lastCode = code; });
  std::atexit([] {
    Target& t = TheTarget();
    t.backend.reset();
    std::error_code ec;
    if (!t.folder.empty()) fs::remove_all(t.folder, ec);
  });
  MakeData();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Target& t = TheTarget();
  std::map<std::string, std::string> vars = t.setUp;
  t.secrets = t.setUpSecrets;
  std::string_view input = fuzz::AsText(data, size);

  for (std::size_t n = 0; n < kMaxRequests && !input.empty(); ++n) {
    const std::size_t end = input.find(kRequestSeparator);
    std::string_view text = input.substr(0, end);
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + kRequestSeparator.size());

    auto line = [&text] {
      const std::size_t at = text.find('\n');
      const std::string_view first = text.substr(0, at);
      text = at == std::string_view::npos ? std::string_view() : text.substr(at + 1);
      return first;
    };
    const std::string start = Substituted(line(), vars, false);
    const std::string authorization = Substituted(line(), vars, false);
    const std::string key = Substituted(line(), vars, false);
    const std::string body = Substituted(text, vars, true);
    const std::size_t space = start.find(' ');
    const std::string method = start.substr(0, space);
    const std::string target = space == std::string::npos ? "/" : start.substr(space + 1);

    const platform::ContentRequest request = Request(method, target, authorization, key, body);
    const platform::ContentResponse reply = t.backend->Handle(request);
    if (t.trace)
      std::fprintf(stderr, "%s %s [%s] [%s] %zu bytes -> %d %s\n", request.method.c_str(), request.path.c_str(),
                   authorization.c_str(), key.c_str(), body.size(), reply.status, reply.body.substr(0, 300).c_str());
    Check(request, reply);
    if (!Remember(reply, vars)) fuzz::Fail("a JSON reply is not JSON");

    const backend::Backend::RouteEntry* route = RouteOf(request);
    if (!key.empty() && route && route->access == backend::Access::Player) {
      const platform::ContentResponse again = t.backend->Handle(request);
      Check(request, again);
      if (again.status != reply.status || again.body != reply.body)
        fuzz::Fail("a request repeated under its Idempotency-Key got another answer");
    }
  }

  if (++t.inputs % kInputsPerRestore == 0) PutBackSetUp();
  std::lock_guard lock(t.logMutex);
  for (const std::string& logged : t.log)
    for (const std::string& secret : t.secrets)
      if (logged.find(secret) != std::string::npos) {
        std::fprintf(stderr, "logged: %s\n", logged.c_str());
        fuzz::Fail("a log line carries a token the back end issued");
      }
  t.log.clear();
  return 0;
}
