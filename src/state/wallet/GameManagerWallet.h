#pragma once
// The wallet: the player's coins (TC), gems (TG) and boosters (TB), and the
// one module that changes them (it answers contracts::Wallet for the run).
//
// In the game these are static properties of the level session's GameManager.
// The level session is built on top of the player state, so the properties live
// here and GameManager takes them over by deriving from this class:
//
//   class GameManager : public engine::Behaviour, public GameManagerWallet { ... };
//
// after which GameManager::TC() is the name every feature reads. Code below
// the level session calls GameManagerWallet:: directly.
//
// Nothing is held in memory: every read goes to the preference store and every
// write is stored at once, scrambled (Global::ScrambledText). Every change goes
// through Add, Spend or SetOutright, so a sum is held inside the stored range in
// this one place and the cloud dirty list is marked here; the grant and spend
// reports go out from here with their source, and every change is told once
// on Changed(), which the HUD listens to. Main thread only.

#include <cstdint>
#include <string_view>

#include "contracts/Wallet.h"
#include "engine/core/Event.h"

namespace engine {
class Engine;
}

class GameManagerWallet {
 public:
  using Currency = contracts::Currency;
  using Source = contracts::CurrencySource;

  // Preference keys. Saved files and the cloud restore use them as they are.
  static constexpr std::string_view kCoinsKey = "TC";
  static constexpr std::string_view kGemsKey = "TG";
  static constexpr std::string_view kBoostersKey = "TB";

  // Balances read 0 while their key is absent and also when a balance below 0
  // was stored: features that take one booster without checking the count
  // (the level's booster popup) rely on that.
  static int32_t TC();
  static int32_t TG();
  static int32_t TB();
  static int32_t Balance(Currency currency);

  // contracts::Wallet's calls, for the code that links the wallet. A change of
  // coins or gems first marks the global data (-1) and the current street
  // (Global::cityID) in the cloud dirty list and saves that list; boosters are
  // not in the cloud copy and are only stored.
  static int64_t Add(Currency currency, int64_t amount, const Source& source);
  static bool Spend(Currency currency, int64_t amount, const Source& source);
  static void SetOutright(Currency currency, int32_t value, std::string_view reason);

  // Told once, after the balance is stored, for each Add, Spend or
  // SetOutright that leaves a balance reading other than it did (a refused
  // spend or a grant of nothing tells nobody), with the currency that moved.
  // The menu HUD redraws its counters from it; a flow that holds them back
  // (MainMenuState::dontUpdateHUD) redraws them when it lets go.
  static engine::Event<Currency>& Changed();
  // ReportSourced and ReportSpent hand the analytics front the amounts and
  // the source or sink with the report; a spend's report also carries the
  // level its item reached (0 for a sink without levels).
  static void ReportSourced(int64_t coins, int64_t gems, const Source& source);
  static void ReportSpent(int64_t coins, int64_t gems, const Source& source, int itemLevel = 0);
  // ReportSourced for a grant whose amounts have a fraction (a multiplied
  // event prize): the report carries them as they are, the texts the pop-up
  // report names (Global's gcSourced, pcSourced) in their shortest decimal
  // form ("37.5", "40").
  static void ReportSourcedFractional(double coins, double gems, const Source& source);

  // The player's lifetime totals (Global's totalCoinsEarnedThroughoutTheGame,
  // totalGemsEarnedThroughoutTheGame, totalCoinsSpent, totalGemsSpent), which
  // the achievements and the player properties read. They are stored in 32
  // bits like the balances: `amount` is added in 64 and the sum held inside
  // the stored range, logged when it reaches an end, so a long career never
  // wraps a total negative. Answers the total as stored.
  enum class Total { CoinsEarned, GemsEarned, CoinsSpent, GemsSpent };
  static int32_t AddToTotal(Total total, int64_t amount);
  // The sum a total is stored as: `total + amount` held inside the 32-bit range.
  static int32_t HeldTotal(int32_t total, int64_t amount);
  // A 64-bit amount (a sum, a product of a multiplier) held inside the 32-bit
  // range instead of wrapping.
  static int32_t Held(int64_t value);
  // Adds to the player's monetised collection (Global's monetizedGCCollection,
  // "mGCC", and monetizedPCCollection, "mPCC"), both stored at once, each
  // sum held inside the 32-bit range.
  static void AddMonetized(int64_t coins, int64_t gems);

  // A balance stored as given, with the cloud dirty list marked as above,
  // nothing logged and nobody told: how the tests put a wallet in place. The game's own code
  // uses Add, Spend or SetOutright (scripts/check-prefs fails a call of these
  // outside this folder).
  static void set_TC(int32_t value);
  static void set_TG(int32_t value);
  static void set_TB(int32_t value);

  // Answers contracts::Wallet with this module for the engine's run.
  static void InstallForRun(engine::Engine& engine);

 protected:
  GameManagerWallet() = default;
};
