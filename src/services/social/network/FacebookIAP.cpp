/*
 * Payments run in two stages joined by a saved list of pending requests. A purchase opens the
 * payment dialog, and a completed answer puts its signed request on that list before anything is
 * asked of the back end. Redemption then sends a request, and the entry leaves the list once the
 * back end has accepted or refused it. A PlayFab log-in, a new purchase and a finished redemption
 * each start on what is left.
 */
#include "services/social/network/FacebookIAP.h"

#include <sstream>
#include <utility>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/social/SocialNetwork.h"
#include "services/accounts/playfab/PlayfabClient.h"
#include "services/accounts/playfab/PlayfabLoginHandler.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace social::network {
namespace sdk = platform::social;

namespace {

constexpr const char* kPaymentTag = "[FacebookIAP] ";
constexpr const char* kPaymentSource = "FacebookIAP";

// Both arguments are localisation keys, not shown text. Without a MainMenuState the message is
// dropped.
void TellPayment(const char* title, const char* text) {
  if (MainMenuState* menu = engine::FindObjectOfType<MainMenuState>(true))
    menu->DisplayNotificationPopUp(true, Localization::Get(title), Localization::Get(text));
}

// A missing key, a value that is not a string and a node that is not an object all give the empty
// string, so callers have one case to test.
std::string PaymentText(const engine::JsonNode& node, std::string_view key) {
  const engine::JsonNode* member = node.IsObject() ? node.Find(key) : nullptr;
  return member && member->IsString() ? member->text() : std::string();
}

// The number is read as a double and cut towards zero, so 250.9 gives 250. Anything missing or not
// a number counts as 0.
long long PaymentCount(const engine::JsonNode& node, std::string_view key) {
  const engine::JsonNode* member = node.IsObject() ? node.Find(key) : nullptr;
  return member && member->IsNumber() ? static_cast<long long>(member->AsDouble()) : 0;
}

}  // namespace

// The delegate is kept as a member so that the destructor can remove the same one that is added
// here.
FacebookIAP::FacebookIAP() : listener_(engine::Delegate<bool>::Bind(this, &FacebookIAP::OnPlayfabLogin)) {
  accounts::PlayfabLoginHandler::LoginCallback() += listener_;
}

FacebookIAP::~FacebookIAP() { accounts::PlayfabLoginHandler::LoginCallback() -= listener_; }

// A failed log-in leaves the pending list as it is.
void FacebookIAP::OnPlayfabLogin(bool ok) {
  if (ok) RedeemPending();
}

std::string FacebookIAP::ProductPage(const std::string& packName) {
  return std::string(kWebPackHost) + "/third/opengraph/" + packName + ".html";
}

// Index 0 opens coinpack1 and index 5 opens coinpack6.
void FacebookIAP::PurchaseCoinPack(int index) {
  if (index < 0 || index >= kWebPacksPerKind) return;
  Open("coinpack" + std::to_string(index + 1));
}

void FacebookIAP::PurchaseGemPack(int index) {
  if (index < 0 || index >= kWebPacksPerKind) return;
  Open("gempack" + std::to_string(index + 1));
}

void FacebookIAP::Open(const std::string& packName) {
  // A payment whose answer never comes holds nothing up: each answer names
  // its own pack, and the back end's record says what it pays.
  RedeemPending();
  currentProductName_ = packName;
  sdk::PaymentArgs args;
  args.product = ProductPage(packName);
  // The answer may come after this object is destroyed, so the callback holds a weak pointer to
  // alive_ and tests it before it touches a member. The pack name is copied, as
  // currentProductName_ can change meanwhile.
  sdk::Pay(args, [this, alive = std::weak_ptr<char>(alive_), pack = packName](const sdk::GraphResult& result) {
    if (alive.expired()) return;
    // If coinpack1 is answered after gempack2 was opened, the name stays gempack2.
    if (currentProductName_ == pack) currentProductName_.clear();
    if (result.cancelled) {
      engine::Log::Info(std::string(kPaymentTag) + "the payment of " + pack + " was cancelled");
      return TellPayment("oops", "WebPaymentCancelled");
    }
    engine::JsonNode answer;
    // Without both a completed status and a signed request there is nothing to redeem, so either
    // one missing counts as a failed payment.
    if (!result.error.empty() || !engine::JsonNode::TryParse(result.rawResult, answer) ||
        PaymentText(answer, "status") != "completed" || PaymentText(answer, "signed_request").empty()) {
      engine::Log::Warning(std::string(kPaymentTag) + "the payment of " + pack + " did not complete: " +
                           (result.error.empty() ? std::string("no completed status") : result.error));
      return TellPayment("oops", "WebPaymentFailed");
    }
    // Kept until the back end has answered for it.
    const std::string signedRequest = PaymentText(answer, "signed_request");
    // The request is saved before it is sent, so it is still on the device if the game closes
    // before the answer.
    std::vector<std::string> pending = Pending();
    pending.push_back(signedRequest);
    SetPending(pending);
    Redeem(signedRequest, true);
  });
}

// Only the oldest request is sent. With A and B kept, A goes first, and its answer removes A and
// calls this again, which sends B.
void FacebookIAP::RedeemPending() {
  if (redeeming_) return;
  const std::vector<std::string> pending = Pending();
  if (!pending.empty() && accounts::PlayfabLoginHandler::IsPlayfabLoggedIn()) Redeem(pending.front(), false);
}

// With told set, the player has just paid and hears of a failure too. Without it a failed retry is
// only logged, while a credited payment is announced either way.
void FacebookIAP::Redeem(const std::string& signedRequest, bool told) {
  redeeming_ = true;
  isInApp_ = true;
  engine::JsonNode body = engine::JsonNode::Object();
  body.Set("signed_request", engine::JsonNode(signedRequest));
  const std::weak_ptr<char> alive = alive_;
  // The list is read anew instead of captured, because another payment may have been added while
  // the call was running.
  const auto settled = [this, signedRequest] {
    redeeming_ = false;
    isInApp_ = false;
    std::vector<std::string> pending = Pending();
    std::erase(pending, signedRequest);
    SetPending(pending);
  };
  accounts::CallPlayfab(
      "Social/RedeemPayment", body,
      [this, alive, settled, told](const engine::JsonNode& data) {
        if (alive.expired()) return;
        // This has to come before the RedeemPending below, which returns at once while redeeming_
        // is set and would otherwise find the same request in front.
        settled();
        const engine::JsonNode* credited = data.IsObject() ? data.Find("credited") : nullptr;
        if (credited && credited->IsBool() && credited->AsBool()) {
          Credit(PaymentCount(data, "coins"), PaymentCount(data, "gems"));
          engine::Log::Info(std::string(kPaymentTag) + PaymentText(data, "pack") + " was credited for payment " +
                            PaymentText(data, "paymentId"));
          TellPayment("awesome", "WebPaymentDone");
        } else {
          engine::Log::Warning(std::string(kPaymentTag) + "the back end credited nothing for payment " +
                               PaymentText(data, "paymentId") + ": " + PaymentText(data, "reason"));
          if (told) TellPayment("oops", "WebPaymentFailed");
        }
        RedeemPending();
      },
      [this, alive, settled, told](const accounts::PlayfabError& error) {
        if (alive.expired()) return;
        // Only this status removes a request unpaid. Every other error keeps it on the list for a
        // later try.
        if (error.httpCode == 400) {
          // The back end refused the request itself: it never pays.
          settled();
          engine::Log::Warning(std::string(kPaymentTag) + "the back end refused a payment's request: " + error.error);
          if (told) TellPayment("oops", "WebPaymentFailed");
          return;
        }
        // Only the flags are cleared. RedeemPending is not called here, as it would send the same
        // request again at once, over and over while the back end is out of reach.
        redeeming_ = false;
        isInApp_ = false;
        engine::Log::Warning(std::string(kPaymentTag) + "the back end did not answer for a payment (" +
                             error.errorMessage + "); it is kept and redeemed later");
        if (told) TellPayment("oops", "WebPaymentPending");
      });
}

// The wallet's Add runs only for a currency with a positive amount, while the totals and the
// report take both amounts, zero included. The preferences are saved last, after all the changes.
void FacebookIAP::Credit(long long coins, long long gems) {
  GameManagerWallet::AddToTotal(GameManagerWallet::Total::CoinsEarned, coins);
  GameManagerWallet::AddToTotal(GameManagerWallet::Total::GemsEarned, gems);
  if (coins > 0) GameManagerWallet::Add(contracts::Currency::Coins, coins, {kPaymentSource});
  if (gems > 0) GameManagerWallet::Add(contracts::Currency::Gems, gems, {kPaymentSource});
  PlayerExperience::IncreaseXPForSourceAndSync();
  Global::set_monetizedGCCollection(Global::monetizedGCCollection() + static_cast<int>(coins));
  Global::set_monetizedPCCollection(Global::monetizedPCCollection() + static_cast<int>(gems));
  GameManagerWallet::ReportSourced(coins, gems, {kPaymentSource, ""});
  if (MainMenuState* menu = MainMenuState::instance()) menu->UpdateTreasury();
  engine::PlayerPrefs::Save();
}

std::vector<std::string> FacebookIAP::Pending() {
  std::vector<std::string> requests;
  std::istringstream lines(kPendingWebPayments.GetString(""));
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) requests.push_back(line);
  return requests;
}

// Each request ends with a line break, which is how Pending splits them. An empty list deletes the
// key instead of storing an empty text.
void FacebookIAP::SetPending(const std::vector<std::string>& requests) {
  std::string text;
  for (const std::string& r : requests) text += r + "\n";
  if (text.empty())
    kPendingWebPayments.Delete();
  else
    kPendingWebPayments.SetString(text);
  engine::PlayerPrefs::Save();
}

}  // namespace social::network
