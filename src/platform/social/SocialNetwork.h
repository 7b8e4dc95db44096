#pragma once
// The social network's SDK as the game uses it: initialisation with an
// init-complete callback, the app-activation event, log-in with read
// permissions, log-out, the current access token, Graph requests, the
// app-request dialog and the web-canvas payment dialog.
//
// The desktop has no such network. What the log-in answers comes from a
// script, set by SetScript or read from the environment variable
// TARVELLO_SOCIAL_SCRIPT:
//   succeed   the player is logged in at once
//   cancel    the player closes the log-in dialog
//   fail      the network answers with an error
//   timeout   the network never answers
// Without a script a presenter installed by the window (a placeholder
// dialog) asks the player; without one the log-in succeeds at once.
//
// The token lives in this process only: the stand-in keeps nothing on disk,
// so a new run starts logged out.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::social {

enum class NetworkScript { Succeed, Cancel, Fail, TimeOut };

constexpr const char* kScriptVariable = "TARVELLO_SOCIAL_SCRIPT";
// The network's user the stand-in logs in; a default one without it.
constexpr const char* kUserVariable = "TARVELLO_SOCIAL_USER";
constexpr const char* kDefaultUserId = "100000000000001";

std::optional<NetworkScript> ParseScript(std::string_view text);
// Scripts the network; nullopt goes back to the environment's.
void SetScript(std::optional<NetworkScript> script);

// The logged-in user's token: the user id, the granted permissions and the
// token itself, which is only ever held in memory.
struct AccessToken {
  std::string userId;
  std::vector<std::string> permissions;
  std::string tokenString;
  // The SDK's text summary: the user and the permissions, never the token.
  std::string Summary() const;
};

// What a log-in answers: an error text, the cancelled flag and, on
// success, the token's text.
struct LoginResult {
  std::string error;
  bool cancelled = false;
  std::string rawToken;
  bool Succeeded() const { return error.empty() && !cancelled; }
};

// The dialog the window shows: the permissions asked, then the player's
// choice (true: continue, false: cancel).
using Presenter = std::function<void(const std::vector<std::string>& permissions, std::function<void(bool)> done)>;
// The window's dialog; an empty one removes it.
void SetPresenter(Presenter presenter);

void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideApp);
bool IsInitialized();
void ActivateApp();
bool IsLoggedIn();
void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                              std::function<void(const LoginResult&)> done);
void LogOut();
std::optional<AccessToken> CurrentAccessToken();

// A Graph request's or an app request's answer: an error text, the
// cancelled flag and the raw JSON text of the result.
struct GraphResult {
  std::string error;
  bool cancelled = false;
  std::string rawResult;
};
using GraphDone = std::function<void(const GraphResult&)>;

// The app-request dialog's arguments.
struct AppRequestArgs {
  std::string message;
  std::vector<std::string> to;
  std::vector<std::string> filters;
  std::vector<std::string> excludeIds;
  std::optional<int> maxRecipients;
  std::string data;
  std::string title;
};

// The network's server, which the game installs for the run (the local back
// end stands in for it): what a Graph path answers and what an app request
// sends, each for the logged-in user. Without one, both answer an error.
enum class HttpMethod { Get, Post };
// A Graph request's form: names and values, in order.
using GraphForm = std::vector<std::pair<std::string, std::string>>;
// The payment dialog's request: the product page, the action and the
// quantity (no limits, request id, price point or test currency).
struct PaymentArgs {
  std::string product;
  std::string action = "purchaseitem";
  int quantity = 1;
};
struct NetworkServer {
  std::function<void(const std::string& path, HttpMethod method, const GraphForm& form, const std::string& userId,
                     GraphDone done)>
      graph;
  std::function<void(const AppRequestArgs& args, const std::string& userId, GraphDone done)> appRequest;
  // The network's record of a payment the player made in its dialog; its
  // answer is the dialog's: {"payment_id","status","signed_request"}.
  std::function<void(const PaymentArgs& args, const std::string& userId, GraphDone done)> payment;
};
void SetNetworkServer(NetworkServer server);

// A Graph API request of the logged-in user (a GET with no form unless
// said); an error when no one is.
void GraphRequest(const std::string& path, GraphDone done);
void GraphRequest(const std::string& path, HttpMethod method, const GraphForm& form, GraphDone done);
// The app-request dialog: scripted as the log-in is (cancel, fail, no
// answer), else the window's dialog asks (continue or cancel), then the
// server sends the invitation; an error when no one is logged in.
void AppRequest(const AppRequestArgs& args, GraphDone done);

// The payment dialog: scripted as the log-in is (succeed pays, cancel, fail,
// no answer), else the window's payment dialog asks (Buy, Cancel or Fail),
// else it pays at once; a payment is recorded by the server, whose answer
// is the result. An error when no one is logged in.
enum class PaymentChoice { Buy, Cancel, Fail };
using PaymentPresenter = std::function<void(const PaymentArgs& args, std::function<void(PaymentChoice)> done)>;
// The window's payment dialog; an empty one removes it.
void SetPaymentPresenter(PaymentPresenter presenter);
void Pay(const PaymentArgs& args, GraphDone done);

// What the network was asked since the last reset, for tests and the
// developer's log.
struct NetworkRecord {
  int inits = 0;
  int activations = 0;
  int logins = 0;
  int dialogsShown = 0;
  int logouts = 0;
  int graphRequests = 0;
  int appRequests = 0;
  int payments = 0;
  // The network's answer to the last payment it recorded.
  std::string lastPayment;
};
const NetworkRecord& Record();
void ResetForTests();

}  // namespace platform::social
