#include "autoplay/LevelRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/splash/ServerDataHandler.h"
#include "autoplay/LevelEndOffer.h"
#include "autoplay/Streets.h"
#include "contracts/Contract.h"
#include "contracts/events/Festival.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "events/festival/FestivalService.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/extras/CustomerQuirks.h"
#include "gameplay/customers/handler/CustomerDetail.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "gameplay/level/session/LevelRandom.h"
#include "state/global/Global.h"

namespace autoplay {

namespace {

int SavedStars(int slot) {
  if (slot < 0 || slot >= static_cast<int>(Global::starsAchievedPerLevel.size())) return 0;
  return Global::starsAchievedPerLevel[static_cast<size_t>(slot)];
}

// The customers waiting as special ones now: their records, kept in `seen`
// once each.
void NoteSpecialCustomers(const CustomerHandler& customers, std::vector<CustomerDetailPtr>& seen) {
  for (const auto& character : customers.Customers) {
    if (!character || !character->activeInHierarchy()) continue;
    auto* special = character->GetComponent<SpecialCustomer>();
    auto* move = character->GetComponent<MoveCustomer>();
    if (!special || !move || special->specialCustomerType == SpecialCustomerType::normal ||
        move->customerDetail.empty() || !move->customerDetail[0])
      continue;
    const CustomerDetailPtr& record = move->customerDetail[0];
    if (std::find(seen.begin(), seen.end(), record) == seen.end()) seen.push_back(record);
  }
}

// The festival's serving object, which holds the level being played until
// the festival's own screens choose it.
events::festival::FestivalService* FestivalSelection() {
  return dynamic_cast<events::festival::FestivalService*>(engine::FindCurrentService<contracts::Festival>());
}

// Stars on the truck: the level's targets (LevelData::levelTarget, in hearts) reached.
int StarsOfHearts(int hearts) {
  int stars = 0;
  for (const int target : LevelData::levelTarget)
    if (target > 0 && hearts >= target) ++stars;
  return stars;
}

}  // namespace

bool ResultScreenUp() {
  MenuSystem* host = MenuSystem::instance();
  return host != nullptr && static_cast<int>(host->currentStateID) == GameManager::kLevelResultStateID;
}

void PrepareLevel(const LevelChoice& level, bool followLessons, int street) {
  engine::Time::set_timeScale(1.0f);
  ServerDataHandler::set_OpenDemoLevel(level.demo);
  Global::cityID = street;
  if (!level.demo) {
    // A player who reaches a street has learned every street before it: their
    // lessons (the first street's opens every level of every street while it
    // is not done) never hold this street's levels. They are the player's
    // history, not the level's: saved before the level is set up.
    for (int earlier = 0; earlier < street; ++earlier)
      if (const StreetPlay* done = FindStreet(earlier)) done->markLessonsDone();
    engine::PlayerPrefs::Save();
  }
  // The demo level is opened as level 1 of the first street (SelectLevel(0)).
  const int number = level.demo ? 1 : level.level;
  Global::levelNumber = number;
  Global::set_levelNoForAnalytics(number);
  // The level's slot among all streets' levels, as the level map sets it:
  // the street's own levels follow the earlier streets'.
  GameManager::levelNumber = number - 1 + (level.demo ? 0 : street * kLevelsPerStreet);
  Global::tipEarnedInCurrentLevel = 0;
  Global::noOfCustomersServedInCurrentLevel = 0;
  Global::isGamePlayState = true;
  if (IsFestivalStreet(street) && !level.demo) {
    // The truck plays the festival's level, as its level card picks it: the
    // first phase's.
    if (events::festival::FestivalService* festival = FestivalSelection())
      festival->SelectLevel(kFestivalPhase, number);
    else
      engine::Log::Error("autoplay: no festival serves the truck's level " + std::to_string(number));
  }
  if (level.demo) return;  // the demo's screen host sets its lessons up itself
  LoadStreetArt(street);
  if (followLessons && !IsFestivalStreet(street)) return;
  if (const StreetPlay* played = FindStreet(street)) played->markLessonsDone();
}

LevelOutcome PlayLevel(const LevelChoice& level, const PlayOptions& options) {
  LevelOutcome out;
  out.level = level;
  out.festival = IsFestivalStreet(options.street) && !level.demo;
  const float fixed = options.frameSeconds;
  auto frame = options.frame ? options.frame : [fixed](float& stepped) {
    engine::Engine::Current().Step(fixed);
    stepped = fixed;
    return true;
  };
  float dt = 0;

  const StreetPlay* street = FindStreet(options.street);
  if (street == nullptr) return out;
  if (options.prepare) PrepareLevel(level, options.followLessons, options.street);
  const int slot = GameManager::levelNumber;
  const int savedBefore = level.demo ? 0 : SavedStars(slot);
  if (options.loadScene) {
    // The level's own random source, seeded for this level of the run before
    // its scene deals anything out.
    LevelRandom::StartLevel(options.street, level.demo ? 0 : level.level);
    engine::SceneManager::LoadScene(street->scene);
    // The old scene's last frame: nothing of the street to touch yet.
    if (!frame(dt)) {
      out.interrupted = true;
      return out;
    }
    out.seconds += dt;
    ++out.frames;
  }

  Bot::Options botOptions = options.bot;
  botOptions.street = options.street;
  Bot bot(botOptions);
  float endedAt = 0;
  bool offerWasUp = false;
  std::vector<CustomerDetailPtr> special;
  while (true) {
    if (options.timeTheBot) {
      const auto before = std::chrono::steady_clock::now();
      bot.BeforeFrame();
      out.botWallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
    } else {
      bot.BeforeFrame();
    }
    if (!frame(dt)) {
      out.interrupted = true;
      break;
    }
    out.seconds += dt;
    ++out.frames;

    GameManager* session = GameManager::awake();
    const bool playing = session != nullptr && session->gameObject()->activeInHierarchy();
    if (session != nullptr && playing) {
      if (CustomerHandler* customers = CustomerHandler::instance()) {
        out.customers = static_cast<int>(customers->customerDetailsForTotal.size());
        NoteSpecialCustomers(*customers, special);
      }
      out.coins = LevelEarnings::OfThisRun().coins() + CustomerHandler::CoinAmountForServedCustomerWhoDidNotPaid();
      out.stars = session->noOfGoldAchieved;
      out.served = Global::noOfCustomersServedInCurrentLevel;
      if (out.festival) {
        out.hearts = contracts::Get<contracts::Festival>().heartsCollected();
        out.stars = StarsOfHearts(out.hearts);
      }
    }
    if (!out.started) {
      if (playing && GameManager::canGoInside) {
        out.started = true;
        if (options.onStarted) options.onStarted();
      } else if ((playing && !LevelData::IsLevelReady()) || out.seconds > options.startSeconds) {
        break;
      }
      continue;
    }
    const bool offerUp = ShownLevelEndOffer().has_value();
    if (offerWasUp && !offerUp && GameManager::canGoInside) ++out.offersTaken;
    offerWasUp = offerUp;
    if (!out.ended) {
      const bool over =
          level.demo ? (session != nullptr && session->allCustDone) : !GameManager::canGoInside && !offerUp;
      if (over) {
        out.ended = true;
        endedAt = out.seconds;
      } else if (out.seconds > LevelData::levelTimer + options.overtimeSeconds + options.startSeconds) {
        break;
      }
      continue;
    }
    if (ResultScreenUp() || out.seconds - endedAt >= options.afterEndSeconds) break;
  }
  out.specialCustomers = static_cast<int>(special.size());
  out.specialServed = static_cast<int>(
      std::count_if(special.begin(), special.end(), [](const CustomerDetailPtr& r) { return r->isServed; }));
  out.touches = bot.touches();
  out.gestures = bot.log();
  out.lessons = bot.lessons();
  out.untaught = bot.untaught();
  if (!level.demo && !out.festival && out.ended) {
    const int saved = SavedStars(slot);
    if (saved != savedBefore) out.stars = saved;
  }
  // The result screen's next button still reads the flag: a journey leaves it.
  if (level.demo && options.prepare) ServerDataHandler::set_OpenDemoLevel(false);
  return out;
}

std::string Describe(const LevelOutcome& o) {
  std::string line = "level " + Name(o.level) + ": " +
                     (o.festival ? "hearts " + std::to_string(o.hearts) : "coins " + std::to_string(o.coins)) +
                     ", stars " + std::to_string(o.stars) + ", customers " + std::to_string(o.served) + "/" +
                     std::to_string(o.customers);
  if (o.specialCustomers > 0)
    line += ", special " + std::to_string(o.specialServed) + "/" + std::to_string(o.specialCustomers);
  if (o.interrupted)
    line += " (stopped)";
  else if (!o.started)
    line += " (no level data)";
  else if (!o.ended)
    line += " (did not end)";
  return line;
}

std::string Describe(const RunTally& t) {
  auto fixed = [](double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return std::string(text);
  };
  std::string line = "run: " + std::to_string(t.levels) + (t.levels == 1 ? " level" : " levels") + ", game " +
                     fixed(t.gameSeconds, 1) + " s, wall " + fixed(t.wallSeconds, 2) + " s";
  if (t.wallSeconds > 0) {
    line += ", " + fixed(t.gameSeconds / t.wallSeconds, 0) + "x real time, bot " +
            fixed(100.0 * t.botWallSeconds / t.wallSeconds, 1) + " % of the wall time";
  }
  return line;
}

}  // namespace autoplay
