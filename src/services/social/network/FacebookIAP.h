#pragma once
// The web packs sold through the social network's web-canvas payment dialog:
// six coin packs and six gem packs, each with its product page on the game's
// web host ("<host>/third/opengraph/coinpack<n>.html", gempack<n>).
//
// Nothing is granted on the dialog's word. A completed payment's signed
// request goes to the back end (POST Social/RedeemPayment), which checks its
// signature with its own secret and credits each payment id once with the
// amounts its web-pack table gives; the game adds exactly what that record
// says. A request the back end could not be reached for is kept on the
// device and redeemed at the next PlayFab log-in or purchase, so a paid pack
// is never lost. A cancelled or failed payment grants nothing and says so.

#include <memory>
#include <string>
#include <vector>

#include "core/savedkeys/SavedKeys.h"
#include "engine/core/Event.h"

namespace social::network {

// The game's web host of the product pages.
inline constexpr const char* kWebPackHost = "https://tarvello.example";
inline constexpr int kWebPacksPerKind = 6;
// The signed requests paid for but not yet redeemed, one per line.
inline constexpr SavedKey kPendingWebPayments{"WebPaymentsPending"};

// PackRequested: coinpack1..6 = 0..5, gempack1..6 = 6..11, none = 86.
enum class PackRequested { coinpack1 = 0, gempack1 = 6, Default = 86 };

class FacebookIAP {
 public:
  FacebookIAP();
  ~FacebookIAP();
  FacebookIAP(const FacebookIAP&) = delete;
  FacebookIAP& operator=(const FacebookIAP&) = delete;

  // Opens the payment of coin (gem) pack index + 1; index 0 to 5, other
  // values do nothing.
  void PurchaseCoinPack(int index);
  void PurchaseGemPack(int index);
  // The product page of a pack name ("coinpack3").
  static std::string ProductPage(const std::string& packName);

  // The pack whose payment is open; empty when idle.
  const std::string& currentProductName() const { return currentProductName_; }
  bool isInApp() const { return isInApp_; }
  // Redeems the kept signed requests, oldest first.
  void RedeemPending();

 private:
  void OnPlayfabLogin(bool ok);
  void Open(const std::string& packName);
  void Redeem(const std::string& signedRequest, bool told);
  void Credit(long long coins, long long gems);
  static std::vector<std::string> Pending();
  static void SetPending(const std::vector<std::string>& requests);

  std::string currentProductName_;
  bool isInApp_ = false;
  bool redeeming_ = false;
  engine::Delegate<bool> listener_;
  // Answers that come after this object is gone are dropped.
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace social::network
