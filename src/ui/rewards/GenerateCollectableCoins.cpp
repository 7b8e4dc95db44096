/*
 * Turns a reward request into one flying object and keeps the reward's bookkeeping going when that
 * object cannot be made. The entry points set isMenuHUD and start the IntializeObjs coroutine,
 * which picks a template, instantiates it and copies the target and reward ids onto its
 * MoveCollectable. On arrival that object calls back into StartPulse and EndPulse, and Update
 * later switches the counters off from the pulseOffs_ queue. The ticket and star-gem flags live in
 * two event contracts; a gold flight reads them to choose its template and then clears both.
 */
#include "ui/rewards/GenerateCollectableCoins.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/mainmenu/MainMenuState.h"
#include "contracts/Contract.h"
#include "contracts/events/StarCollectEvent.h"
#include "contracts/events/SuperChef.h"
#include "engine/core/Engine.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Time.h"
#include "ui/rewards/CollectablePrefabs.h"
#include "ui/rewards/MoveCollectable.h"
#include "ui/rewards/RewardCredits.h"

using engine::GameObject;
using engine::Vector3;

namespace {

bool TicketFlag() { return contracts::Get<contracts::SuperChef>().ticketCollectForSuperChef(); }

bool StarCollectGemFlag() { return contracts::Get<contracts::StarCollectEvent>().gemForStarCollect(); }

// Both flags go together, whichever one was used, so neither can change the look of a later gold
// flight.
void ClearGemFlags() {
  contracts::Get<contracts::SuperChef>().set_ticketCollectForSuperChef(false);
  contracts::Get<contracts::StarCollectEvent>().set_gemForStarCollect(false);
}

}  // namespace

// Runs its action when destroyed unless it was done first: a routine that is
// cut short (its host destroyed with the scene) still does what it promised.
class GenerateCollectableCoins::UnlessDone {
 public:
  explicit UnlessDone(std::function<void()> action) : action_(std::move(action)) {}
  // An exception that leaves a destructor ends the program, so the action runs through Guarded
  // here, while Do() lets its caller see the exception.
  ~UnlessDone() {
    if (action_) engine::Guarded([&] { action_(); });
  }
  // A copy would hold the same action and run it a second time.
  UnlessDone(const UnlessDone&) = delete;
  UnlessDone& operator=(const UnlessDone&) = delete;
  void Do() {
    // The member is emptied before the action runs, so the destructor finds nothing left to do
    // even if the action throws. The explicit nullptr is needed because a moved-from std::function
    // is not guaranteed to be empty.
    auto action = std::move(action_);
    action_ = nullptr;
    if (action) action();
  }

 private:
  std::function<void()> action_;
};

GenerateCollectableCoins* GenerateCollectableCoins::instance(const engine::SourceLocation& caller) {
  return engine::NoteIfMissing<GenerateCollectableCoins>(instance_.get(), "GenerateCollectableCoins::instance", caller);
}

void GenerateCollectableCoins::ResetForTests() { instance_ = nullptr; }

void GenerateCollectableCoins::Awake() {
  RegisterMoveCollectableMethods();
  // The first spawner to wake keeps the registration. A later one removes its whole game object,
  // not just this component.
  if (instance_ && instance_.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance_ = this;
}

void GenerateCollectableCoins::StartPulse(const engine::Ref<engine::Animator>& counter, const std::string& parameter) {
  if (!counter) return;
  // This flight owns the pulse now; an earlier flight's switch-off would cut it short.
  std::erase_if(pulseOffs_, [&](const PulseOff& p) { return p.counter == counter && p.parameter == parameter; });
  counter->SetBool(parameter, true);
}

// Queues the switch-off instead of doing it now, and keeps one entry per counter and parameter.
// Flights that end at 10.0 s and 10.2 s leave a single entry, due at 10.5 s.
void GenerateCollectableCoins::EndPulse(const engine::Ref<engine::Animator>& counter, const std::string& parameter) {
  if (!counter) return;
  std::erase_if(pulseOffs_, [&](const PulseOff& p) { return p.counter == counter && p.parameter == parameter; });
  pulseOffs_.push_back({counter, parameter, engine::Time::realtimeSinceStartupAsDouble() + kPulseSeconds});
}

void GenerateCollectableCoins::Update() {
  if (pulseOffs_.empty()) return;
  // Real time, like the deadline set in EndPulse, so a pulse also ends while the game's time scale
  // is 0.
  const double now = engine::Time::realtimeSinceStartupAsDouble();
  std::vector<PulseOff> due;
  // Due entries are copied out first and switched off after the erase, so nothing that SetBool
  // sets off can change the vector while erase_if walks it.
  std::erase_if(pulseOffs_, [&](const PulseOff& p) {
    if (p.at > now) return false;
    due.push_back(p);
    return true;
  });
  // The queue can outlast a HUD, so the counter is tested again before use.
  for (PulseOff& p : due)
    if (p.counter) p.counter->SetBool(p.parameter, false);
}

void GenerateCollectableCoins::OnDestroy() {
  // The test matters for a duplicate that Awake destroyed: it must not unregister the spawner that
  // stayed.
  if (instance_.get() == this) instance_ = nullptr;
}

void GenerateCollectableCoins::OnApplicationQuit() {
  // From here on an arriving object finds no spawner: it skips the pulses but still settles its
  // reward.
  if (instance_.get() == this) instance_ = nullptr;
}

void GenerateCollectableCoins::AssignDefaultTemplates() {
  RegisterCollectablePrefabs();
  auto fill = [](engine::Ref<GameObject>& field, std::string_view name) {
    if (!field) field = engine::LoadPrefab(name);
  };
  fill(coinObj, kCoinPrefab);
  fill(coinObjInGame, kCoinInGamePrefab);
  fill(goldObj, kGemPrefab);
  fill(gemObjStarCollect, kStarCollectGemPrefab);
  fill(superChefTicketObject, kSuperChefTicketPrefab);
  fill(xpObj, kXpStarPrefab);
}

// --- Entry points -----------------------------------------------------------------------------

void GenerateCollectableCoins::GenerateCoins(int size, Vector3 startPos, Vector3 targetPos) {
  isMenuHUD = true;
  // The flags are, in order, gold, experience, in-level coin, achievement (then its id) and
  // mission; after the positions come set id, mission id, quest and quest id. An id of -1 means
  // not carried. With every flag false the routine falls through to its last branch, the menu
  // coin.
  StartCoroutine(IntializeObjs(size, false, false, false, false, -1, false, startPos, targetPos, -1, -1, false, -1));
}

void GenerateCollectableCoins::GenerateCoinsInGame(int size, Vector3 startPos, Vector3 targetPos) {
  isMenuHUD = false;
  StartCoroutine(IntializeObjs(size, false, false, true, false, -1, false, startPos, targetPos, -1, -1, false, -1));
}

void GenerateCollectableCoins::GenerateGolds(int size, Vector3 startPos, Vector3 targetPos) {
  isMenuHUD = true;
  StartCoroutine(IntializeObjs(size, true, false, false, false, -1, false, startPos, targetPos, -1, -1, false, -1));
}

// The ticket is chosen by the SuperChef flag, not by this call; without that flag a gem flies.
void GenerateCollectableCoins::GenerateTickets(int size, Vector3 startPos, Vector3 targetPos) {
  GenerateGolds(size, startPos, targetPos);
}

void GenerateCollectableCoins::GenerateXP(int size, Vector3 startPos, Vector3 targetPos) {
  isMenuHUD = true;
  StartCoroutine(IntializeObjs(size, false, true, false, false, -1, false, startPos, targetPos, -1, -1, false, -1));
}

void GenerateCollectableCoins::FlyExperienceStars(int stars, const GameObject* from,
                                                  const engine::Transform* screenTarget) {
  GenerateCollectableCoins* flights = instance();
  if (!flights || !engine::IsAlive(from)) return;
  const engine::Transform* target = screenTarget;
  if (MainMenuState* menu = MainMenuState::instance())
    if (engine::ui::Image* bar = menu->menuHudPlayerXpProgressBar.get()) target = bar->transform();
  if (!target) return;
  flights->GenerateXP(stars, from->transform()->position(), target->position());
}

// A negative id is not copied to the object, so the coin still flies but credits nothing on
// arrival.
void GenerateCollectableCoins::GenerateCoinsForAchievement(int size, Vector3 startPos, Vector3 targetPos, int id) {
  isMenuHUD = true;
  StartCoroutine(IntializeObjs(size, false, false, false, true, id, false, startPos, targetPos, -1, -1, false, -1));
}

void GenerateCollectableCoins::GenerateXPForAchievement(int size, Vector3 startPos, Vector3 targetPos, int id) {
  isMenuHUD = true;
  StartCoroutine(IntializeObjs(size, false, true, false, true, id, false, startPos, targetPos, -1, -1, false, -1));
}

void GenerateCollectableCoins::GenerateCoinsForMission(int size, Vector3 startPos, Vector3 targetPos, int missionSetId,
                                                       int missionid) {
  isMenuHUD = true;
  StartCoroutine(IntializeObjs(size, false, false, false, false, -1, true, startPos, targetPos, missionSetId, missionid,
                               false, -1));
}

void GenerateCollectableCoins::GenerateXPForMission(int size, Vector3 startPos, Vector3 targetPos, int missionSetId,
                                                    int missionid) {
  isMenuHUD = true;
  StartCoroutine(IntializeObjs(size, false, true, false, false, -1, true, startPos, targetPos, missionSetId, missionid,
                               false, -1));
}

void GenerateCollectableCoins::GenerateCoinsForQuest(int size, Vector3 startPos, Vector3 targetPos, int questId) {
  isMenuHUD = true;
  StartCoroutine(
      IntializeObjs(size, false, false, false, false, -1, false, startPos, targetPos, -1, -1, true, questId));
}

// The gem object gets no quest id. The gold branch of the routine credits the quest itself, so
// nothing is left to credit on arrival.
void GenerateCollectableCoins::GenerateGoldForQuest(int size, Vector3 startPos, Vector3 targetPos, int questId) {
  isMenuHUD = true;
  StartCoroutine(IntializeObjs(size, true, false, false, false, -1, false, startPos, targetPos, -1, -1, true, questId));
}

// --- The flight routine -----------------------------------------------------------------------

engine::Routine GenerateCollectableCoins::IntializeObjs(int size, bool isGold, bool isXP, bool isInGameCoin,
                                                        bool isAchievement, int id, bool isMission, Vector3 startPos,
                                                        Vector3 targetPos, int setID, int missionId, bool isQuest,
                                                        int questId) {
  // A size of 5 becomes 1, so the loop runs once with i = 0 and its object is both first and last:
  // it starts the pulse, ends it and settles the reward.
  if (size > 1) size = 1;
  if (size <= 0) co_return;

  const bool questFlight = isQuest && questId >= 0;
  rewards::CarriedReward carried;
  // Writes the ids twice: to the object, which settles them on arrival, and to carried, which is
  // settled below when there is no object. The captured references stay valid across a co_yield
  // because they name locals and by-value parameters that live in the coroutine frame.
  const std::function<void(MoveCollectable*)> copyRewardIds = [&](MoveCollectable* c) {
    if (isAchievement && id >= 0) {
      carried.achievementId = id;
      if (c) c->achievementId = id;
    }
    if (isMission && setID >= 0 && missionId >= 0) {
      carried.missionSetID = setID;
      carried.missionID = missionId;
      if (c) {
        c->missionSetID = setID;
        c->missionID = missionId;
      }
    }
  };
  // A missing template makes no object; the routine goes on so that the
  // rewards are handled as if it had flown.
  const std::function<MoveCollectable*(const engine::Ref<GameObject>&, const char*)> make =
      [&](const engine::Ref<GameObject>& templ, const char* what) -> MoveCollectable* {
    if (!templ) {
      engine::Log::Warning(std::string("GenerateCollectableCoins: no ") + what + " template");
      return nullptr;
    }
    GameObject* obj = engine::Instantiate(templ.get(), startPos, engine::Quaternion::identity());
    if (!obj) return nullptr;
    auto* c = obj->GetComponent<MoveCollectable>();
    // A template without the component still flies, with the default speed and no particle lists.
    return c ? c : obj->AddComponent<MoveCollectable>();
  };

  for (int i = 0; i < size; ++i) {
    MoveCollectable* c = nullptr;
    if (isXP) {
      c = make(xpObj, "experience star");
      // A plain star carries no ids: its settlement adds no experience, but on the menu HUD it
      // still refreshes the treasury and may present a level-up.
      carried.isXP = true;
      copyRewardIds(c);
      if (c) c->isXP = true;
    } else if (isGold) {
      // Credited once: now, or when the routine is cut short during the wait.
      UnlessDone launch([questFlight, questId] {
        ClearGemFlags();
        if (questFlight) rewards::CreditDailyQuestAtLaunch(questId, true);
      });
      // The ticket wins when both flags are set. The wait comes after launch is constructed, so
      // destroying the coroutine during it still credits the quest and clears the flags.
      if (TicketFlag()) {
        co_yield engine::WaitForSecondsRealtime(kTicketDelay);
        c = make(superChefTicketObject, "ticket");
      } else {
        c = make(StarCollectGemFlag() ? gemObjStarCollect : goldObj, "gem");
      }
      // Must follow the template choice, because it clears the flag that StarCollectGemFlag()
      // reads.
      launch.Do();
    } else if (isInGameCoin) {
      c = make(coinObjInGame, "in-level coin");
      if (c && parentObj) c->transform()->SetParent(parentObj.get(), true);
    } else {
      c = make(coinObj, "coin");
      copyRewardIds(c);
      if (questFlight) {
        carried.questId = questId;
        // Tells the arrival code that the quest is already paid, so CreditQuestOnArrival does not
        // pay it again.
        carried.questCreditedAtLaunch = true;
        if (c) {
          c->questId = questId;
          c->questCreditedAtLaunch = true;
        }
        rewards::CreditDailyQuestAtLaunch(questId, false);
      }
    }

    if (c) {
      c->targetPos = targetPos;
      c->isFirstCoinAdded = i == 0;
      c->isLastCoinAdded = i == size - 1;
    } else if (i == size - 1) {
      // Nothing will arrive, so the reward is settled now. Passing false for the physics path
      // leaves out the quest fall-back, and a quest carried here was credited just above anyway.
      rewards::SettleCarriedReward(carried, isMenuHUD, false);
    }
  }
  co_yield engine::WaitForEndOfFrame{};
}
