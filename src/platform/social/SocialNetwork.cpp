#include "platform/social/SocialNetwork.h"

#include <cstdlib>
#include <random>
#include <utility>

#include "engine/core/Log.h"

namespace platform::social {
namespace {

struct Run {
  std::optional<NetworkScript> script;
  bool scriptSet = false;
  Presenter presenter;
  PaymentPresenter paymentPresenter;
  bool initialized = false;
  std::optional<AccessToken> token;
  NetworkServer server;
  NetworkRecord record;
};

Run& TheRun() {
  static Run run;
  return run;
}

std::optional<NetworkScript> Current() {
  Run& run = TheRun();
  if (run.scriptSet) return run.script;
  const char* text = std::getenv(kScriptVariable);
  if (!text || !*text) return std::nullopt;
  std::optional<NetworkScript> script = ParseScript(text);
  if (!script)
    engine::Log::Warning(std::string("[SocialNetwork] ") + kScriptVariable + " \"" + text +
                         "\" is none of succeed, cancel, fail, timeout; the network answers unscripted");
  return script;
}

std::string UserId() {
  const char* text = std::getenv(kUserVariable);
  if (!text || !*text) return kDefaultUserId;
  const std::string_view id(text);
  for (const char c : id)
    if (c < '0' || c > '9') {
      engine::Log::Warning(std::string("[SocialNetwork] ") + kUserVariable +
                           " is not a numeric user id; the default user logs in");
      return kDefaultUserId;
    }
  return std::string(id);
}

std::string NewTokenString() {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::random_device device;
  std::uniform_int_distribution<int> digit(0, 15);
  std::string token = "EAAT";
  for (int i = 0; i < 40; ++i) token += kDigits[digit(device)];
  return token;
}

LoginResult LogInNow(const std::vector<std::string>& permissions) {
  AccessToken token{UserId(), permissions, NewTokenString()};
  LoginResult result;
  result.rawToken = token.tokenString;
  TheRun().token = std::move(token);
  return result;
}

LoginResult Cancelled() {
  LoginResult result;
  result.cancelled = true;
  return result;
}

}  // namespace

std::optional<NetworkScript> ParseScript(std::string_view text) {
  if (text == "succeed") return NetworkScript::Succeed;
  if (text == "cancel") return NetworkScript::Cancel;
  if (text == "fail") return NetworkScript::Fail;
  if (text == "timeout") return NetworkScript::TimeOut;
  return std::nullopt;
}

void SetScript(std::optional<NetworkScript> script) {
  TheRun().script = script;
  TheRun().scriptSet = script.has_value();
}

std::string AccessToken::Summary() const {
  std::string text = "{UserId: " + userId + ", Permissions: [";
  for (size_t i = 0; i < permissions.size(); ++i) text += (i ? ", " : "") + permissions[i];
  return text + "]}";
}

void SetPresenter(Presenter presenter) { TheRun().presenter = std::move(presenter); }

void Init(std::function<void()> onInitComplete, std::function<void(bool)> /*onHideApp*/) {
  Run& run = TheRun();
  ++run.record.inits;
  run.initialized = true;
  if (onInitComplete) onInitComplete();
}

bool IsInitialized() { return TheRun().initialized; }

void ActivateApp() {
  Run& run = TheRun();
  if (!run.initialized) {
    engine::Log::Warning("[SocialNetwork] the app's activation before the SDK was initialised is dropped");
    return;
  }
  ++run.record.activations;
}

bool IsLoggedIn() { return TheRun().token.has_value(); }

void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                              std::function<void(const LoginResult&)> done) {
  Run& run = TheRun();
  ++run.record.logins;
  if (!run.initialized) {
    LoginResult failed;
    failed.error = "The SDK has not been initialised";
    done(failed);
    return;
  }
  const std::optional<NetworkScript> script = Current();
  if (!script && run.presenter) {
    ++run.record.dialogsShown;
    run.presenter(permissions, [permissions, done = std::move(done)](bool accepted) {
      done(accepted ? LogInNow(permissions) : Cancelled());
    });
    return;
  }
  switch (script.value_or(NetworkScript::Succeed)) {
    case NetworkScript::Succeed:
      done(LogInNow(permissions));
      return;
    case NetworkScript::Cancel:
      done(Cancelled());
      return;
    case NetworkScript::Fail: {
      LoginResult failed;
      failed.error = "The network could not be reached";
      done(failed);
      return;
    }
    case NetworkScript::TimeOut:
      // The answer never comes: the caller bounds its own wait.
      return;
  }
}

void LogOut() {
  Run& run = TheRun();
  ++run.record.logouts;
  run.token.reset();
}

std::optional<AccessToken> CurrentAccessToken() { return TheRun().token; }

void SetNetworkServer(NetworkServer server) { TheRun().server = std::move(server); }

void GraphRequest(const std::string& path, GraphDone done) { GraphRequest(path, HttpMethod::Get, {}, std::move(done)); }

void GraphRequest(const std::string& path, HttpMethod method, const GraphForm& form, GraphDone done) {
  Run& run = TheRun();
  ++run.record.graphRequests;
  if (!run.token) return done(GraphResult{"No user is logged in", false, {}});
  if (!run.server.graph) return done(GraphResult{"The network could not be reached", false, {}});
  run.server.graph(path, method, form, run.token->userId, std::move(done));
}

void AppRequest(const AppRequestArgs& args, GraphDone done) {
  Run& run = TheRun();
  ++run.record.appRequests;
  if (!run.token) return done(GraphResult{"No user is logged in", false, {}});
  const auto send = [args](GraphDone answer) {
    Run& now = TheRun();
    if (!now.token) return answer(GraphResult{"No user is logged in", false, {}});
    if (!now.server.appRequest) return answer(GraphResult{"The network could not be reached", false, {}});
    now.server.appRequest(args, now.token->userId, std::move(answer));
  };
  const std::optional<NetworkScript> script = Current();
  if (!script && run.presenter) {
    ++run.record.dialogsShown;
    run.presenter({"app_requests"}, [send, done = std::move(done)](bool accepted) {
      if (!accepted) return done(GraphResult{{}, true, {}});
      send(done);
    });
    return;
  }
  switch (script.value_or(NetworkScript::Succeed)) {
    case NetworkScript::Succeed:
      return send(std::move(done));
    case NetworkScript::Cancel:
      return done(GraphResult{{}, true, {}});
    case NetworkScript::Fail:
      return done(GraphResult{"The network could not be reached", false, {}});
    case NetworkScript::TimeOut:
      return;
  }
}

void SetPaymentPresenter(PaymentPresenter presenter) { TheRun().paymentPresenter = std::move(presenter); }

void Pay(const PaymentArgs& args, GraphDone done) {
  Run& run = TheRun();
  ++run.record.payments;
  if (!run.token) return done(GraphResult{"No user is logged in", false, {}});
  const auto record = [args](GraphDone answer) {
    Run& now = TheRun();
    if (!now.token) return answer(GraphResult{"No user is logged in", false, {}});
    if (!now.server.payment) return answer(GraphResult{"The network could not be reached", false, {}});
    now.server.payment(args, now.token->userId, [answer = std::move(answer)](const GraphResult& result) {
      TheRun().record.lastPayment = result.rawResult;
      answer(result);
    });
  };
  const std::optional<NetworkScript> script = Current();
  if (!script && run.paymentPresenter) {
    ++run.record.dialogsShown;
    run.paymentPresenter(args, [record, done = std::move(done)](PaymentChoice choice) {
      switch (choice) {
        case PaymentChoice::Buy:
          return record(done);
        case PaymentChoice::Cancel:
          return done(GraphResult{{}, true, {}});
        case PaymentChoice::Fail:
          return done(GraphResult{"The payment was declined", false, {}});
      }
    });
    return;
  }
  switch (script.value_or(NetworkScript::Succeed)) {
    case NetworkScript::Succeed:
      return record(std::move(done));
    case NetworkScript::Cancel:
      return done(GraphResult{{}, true, {}});
    case NetworkScript::Fail:
      return done(GraphResult{"The payment was declined", false, {}});
    case NetworkScript::TimeOut:
      return;
  }
}

const NetworkRecord& Record() { return TheRun().record; }

void ResetForTests() { TheRun() = Run{}; }

}  // namespace platform::social
