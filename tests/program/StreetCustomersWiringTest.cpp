// The counter of every street as the program builds it: the scenes
// registered as Run registers them, a level chosen as the level map chooses
// it and the street's scene loaded. Every street's level scene carries the
// special-customer draw and a listener on each customer character, and a
// "+N" coin popup at each counter place; the pizza street's tea machines
// carry their iced-tea records. Played by the bot, a player past the
// festival's special-customer lessons meets special customers on the counter
// (an impatient one with its patience cut) and serves them, and every coin
// stack the bot taps shows its amount over its place.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "autoplay/LevelRun.h"
#include "autoplay/Streets.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/items/ItemRecords.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/extras/CustomerQuirks.h"
#include "gameplay/customers/handler/CustomerDetail.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/handler/CustomerSpawnHandler.h"
#include "gameplay/level/session/CoinPieces.h"
#include "gameplay/level/session/GameManager.h"
#include "program/ProgramInProcess.h"
#include "state/global/Global.h"
#include "support/StreetShots.h"

namespace {

using engine::GameObject;
using programtest::kFrame;

// The pizza street, whose main drink is the iced tea.
constexpr int kPizzaStreet = 1;

class StreetCustomersWiringTest : public programtest::ProgramInProcessTest {
 protected:
  StreetCustomersWiringTest() : ProgramInProcessTest("street-customers-wiring", "StreetCustomersWiring#1") {}

  // Level 1 of the street opened as from the level map, its scene loaded,
  // until play has started.
  void LoadStreet(const autoplay::StreetPlay& street) {
    Global::citiesUnlocked[static_cast<size_t>(street.id)] = true;
    autoplay::PrepareLevel({false, 1}, false, street.id);
    Global::set_isMissionOnBoardingDone(true);
    Global::set_isAchievementOnBoardingDone(true);
    Global::set_isCollectAllCoinsOnBoardingDone(true);
    engine::SceneManager::LoadScene(street.scene);
    for (int i = 0; i < 200; ++i) {
      engine_.Step(kFrame);
      GameManager* session = GameManager::instance();
      if (session && session->gameObject()->activeInHierarchy() && GameManager::canGoInside) return;
    }
    FAIL() << "play did not start on " << street.scene;
  }

  // A level of the pasta street played by the bot, `watch` looking at the
  // scene after every frame.
  autoplay::LevelOutcome PlayPastaLevel(int level, const std::function<void()>& watch) {
    Global::set_isMissionOnBoardingDone(true);
    Global::set_isAchievementOnBoardingDone(true);
    Global::set_isCollectAllCoinsOnBoardingDone(true);
    autoplay::PlayOptions options;
    options.frameSeconds = kFrame;
    options.frame = [&](float& stepped) {
      engine_.Step(kFrame);
      stepped = kFrame;
      watch();
      return true;
    };
    return autoplay::PlayLevel({false, level}, options);
  }
};

TEST_F(StreetCustomersWiringTest, EveryStreetsCounterCarriesTheSpecialCustomerDrawAndTheCoinPopups) {
  int streets = 0;
  for (int id = 0; id < 64; ++id) {
    const autoplay::StreetPlay* street = autoplay::FindStreet(id);
    if (street == nullptr) continue;
    ++streets;
    SCOPED_TRACE(street->name);
    LoadStreet(*street);
    if (HasFatalFailure()) return;
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), street->scene);

    CustomerHandler* customers = CustomerHandler::instance();
    ASSERT_NE(customers, nullptr);
    // One draw per level scene, given to the customer handler.
    const std::vector<SpecialCustomerHandler*> draws = engine::FindObjectsOfType<SpecialCustomerHandler>(true);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(customers->specialCustomerHandler.get(), draws[0]);
    EXPECT_EQ(draws[0]->specialCustomerNo(), 2) << "a level starts owing two special customers";

    // Each character listens for the draw with its own customer component.
    ASSERT_FALSE(customers->Customers.empty());
    for (const auto& character : customers->Customers) {
      ASSERT_TRUE(character);
      auto* special = character->GetComponent<SpecialCustomer>();
      ASSERT_NE(special, nullptr) << character->name();
      EXPECT_EQ(special->moveCustomer.get(), character->GetComponent<MoveCustomer>()) << character->name();
    }

    // Each counter place has its "+N" popup among its shown children, the
    // popup itself hidden until coins are tapped.
    CustomerSpawnHandler* places = CustomerSpawnHandler::instance();
    ASSERT_NE(places, nullptr);
    ASSERT_FALSE(places->place.empty());
    for (const auto& place : places->place) {
      ASSERT_TRUE(place);
      auto* display = place->gameObject()->GetComponentInChildren<CounterCoinsDisplay>();
      ASSERT_NE(display, nullptr) << place->gameObject()->name();
      ASSERT_TRUE(display->animParent && display->txtCoinCount && display->coinTextAnimator);
      EXPECT_FALSE(display->animParent->gameObject()->activeSelf());
      EXPECT_EQ(display->animParent->renderMode(), engine::ui::RenderMode::WorldSpace);
      EXPECT_TRUE(display->txtCoinCount->transform()->IsChildOf(display->animParent->transform()));
    }

    // The iced-tea records ride on the pizza street's tea machines, numbered
    // as the machines' glasses, and on no other street.
    const std::vector<IcedTeaDispencer*> teaMachines = engine::FindObjectsOfType<IcedTeaDispencer>(true);
    if (id != kPizzaStreet) {
      EXPECT_TRUE(teaMachines.empty());
      EXPECT_TRUE(engine::FindObjectsOfType<IcedTea>(true).empty());
      continue;
    }
    ASSERT_FALSE(teaMachines.empty());
    std::vector<int> ids;
    for (IcedTeaDispencer* machine : teaMachines) {
      ASSERT_GT(machine->transform()->childCount(), 0);
      GameObject* glass = machine->transform()->GetChild(0)->gameObject();
      auto* dispenser = glass->GetComponent<BeverageDispenser>();
      ASSERT_NE(dispenser, nullptr);
      EXPECT_EQ(machine->ID, dispenser->ID);
      EXPECT_NE(glass->GetComponent<IcedTea>(), nullptr);
      EXPECT_FALSE(machine->isBusy);
      ids.push_back(machine->ID);
    }
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "two tea machines share a number";
  }
  EXPECT_GE(streets, 21);
}

// Special customers come where the spawner lets the draw run: on a street
// level once the player has been through a festival special-customer lesson
// (the festival level number, the other way in, is the festival's own).
// Levels 1 to 3 of the pasta street, played by the bot.
TEST_F(StreetCustomersWiringTest, APlayerPastTheFestivalLessonsMeetsAndServesSpecialCustomers) {
  struct Case {
    const char* name;
    bool impatientLessonDone;
    bool indecisiveLessonDone;
    bool specialExpected;
  };
  // Impatient customers at the counter: their patience left against their
  // row's full patience, read in the first frame after their patience was cut.
  std::map<CustomerDetailPtr, float> impatientShare;
  // An impatient customer whose bar shows its cut patience, shot at each of
  // the two screen shapes the first time one stands in view there.
  struct Shape {
    int width;
    int height;
  };
  const std::vector<Shape> shapes{{1280, 720}, {600, 800}};
  std::map<int, engine::Image> shots;  // by shape
  streetshots::Shots folder("special-customer-shots");
  auto shoot = [&](MoveCustomer& move) {
    const engine::Transform* bar = move.waitingBar.get();
    if (shots.size() == shapes.size() || !bar || !bar->gameObject()->activeInHierarchy() ||
        bar->localScale().y > 0.4f + 0.01f || bar->localScale().y < 0.3f)
      return;
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    for (size_t i = 0; i < shapes.size(); ++i) {
      if (shots.count(static_cast<int>(i))) continue;
      engine::Screen::SetSize(shapes[i].width, shapes[i].height);
      const engine::Vector3 at = engine::Camera::main()->WorldToViewportPoint(move.transform()->position());
      if (at.x < 0.1f || at.x > 0.9f) continue;
      shots[static_cast<int>(i)] = folder.Shoot("impatient_customer_" + std::to_string(shapes[i].width) + "x" +
                                                std::to_string(shapes[i].height));
    }
    engine::Screen::SetSize(width, height);
  };
  for (const Case& c : std::vector<Case>{
           {"new player", false, false, false},
           {"past the impatient customer's lesson", true, false, true},
           {"past both lessons", true, true, true},
       }) {
    SCOPED_TRACE(c.name);
    Global::set_CaribbeanImpatientCustomerOnboardingDone(c.impatientLessonDone);
    Global::set_CaribbeanIndecisiveCustomerOnboardingDone(c.indecisiveLessonDone);
    for (int level = 1; level <= 3; ++level) {
      SCOPED_TRACE("level " + std::to_string(level));
      engine::LogCapture log;
      std::vector<std::string> wrongSlots;
      auto watch = [&] {
        CustomerHandler* customers = CustomerHandler::instance();
        if (customers == nullptr) return;
        for (size_t slot = 0; slot < customers->Customers.size(); ++slot) {
          GameObject* character = customers->Customers[slot].get();
          if (!character || !character->activeInHierarchy()) continue;
          auto* special = character->GetComponent<SpecialCustomer>();
          auto* move = character->GetComponent<MoveCustomer>();
          if (!special || !move) continue;
          if (special->specialIndex != static_cast<int>(slot)) wrongSlots.push_back(character->name());
          if (special->specialCustomerType != SpecialCustomerType::Impatient || move->isComing || move->isGoing ||
              move->setImpatientCustomerWaitTime || move->customerDetail.empty())
            continue;
          shoot(*move);
          const CustomerDetailPtr& record = move->customerDetail[0];
          const int row = move->customerDataIndex;
          if (!record || impatientShare.count(record) || row < 0 ||
              row >= static_cast<int>(customers->customerDetailsForTotal.size()))
            continue;
          impatientShare[record] =
              record->waitingTime / customers->customerDetailsForTotal[static_cast<size_t>(row)]->waitingTime;
        }
      };
      const autoplay::LevelOutcome o = PlayPastaLevel(level, watch);
      ASSERT_TRUE(o.ended) << autoplay::Describe(o);
      EXPECT_TRUE(wrongSlots.empty()) << "a character reads another slot than its own: " << wrongSlots.front();
      EXPECT_GE(o.stars, 1) << autoplay::Describe(o);
      EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
      if (!c.specialExpected) {
        EXPECT_EQ(o.specialCustomers, 0) << autoplay::Describe(o);
        continue;
      }
      // At most the two the level owes; the owed ones come before the table
      // runs out, unless the level ends early on three stars.
      EXPECT_GE(o.specialCustomers, 1) << autoplay::Describe(o);
      EXPECT_LE(o.specialCustomers, 2) << autoplay::Describe(o);
      if (o.stars < 3) {
        EXPECT_EQ(o.specialCustomers, 2) << autoplay::Describe(o);
      }
      EXPECT_GE(o.specialServed, 1) << autoplay::Describe(o);
    }
  }
  // Half the special customers come impatient: among a dozen, some did. Each
  // reached the counter with 40 per cent of its patience, and its bar shows it.
  ASSERT_FALSE(impatientShare.empty()) << "no impatient customer came";
  for (const auto& [record, share] : impatientShare) EXPECT_LE(share, 0.4f + 0.01f);
  ASSERT_EQ(shots.size(), shapes.size()) << "an impatient customer's cut bar was not in view at every screen shape";
  for (const auto& [i, shot] : shots) {
    EXPECT_EQ(shot.width(), shapes[static_cast<size_t>(i)].width);
    EXPECT_EQ(shot.height(), shapes[static_cast<size_t>(i)].height);
  }
}

// Each coin stack the bot taps shows its amount over its own counter place,
// and the popup goes again two seconds later.
TEST_F(StreetCustomersWiringTest, ATappedCoinStackShowsItsAmountOverItsPlace) {
  struct Shown {
    std::string text;
    std::string expected;
    float seconds = 0;  // how long it stayed up
  };
  std::vector<Shown> shown;
  std::map<CounterCoinsDisplay*, size_t> up;       // the popups up now: their entry in `shown`
  std::map<CounterCoinsDisplay*, int> lastAmount;  // the stack's worth under each popup's place, last frame
  int particleBursts = 0;                          // the level's coin particles switched on
  bool particlesWereOn = false;
  bool sessionHasParticles = false;
  auto watch = [&] {
    if (GameManager* session = GameManager::instance()) {
      if (InGameCoinHitAnimation* hit = session->inGameCoinHitAnimation.get()) {
        sessionHasParticles = true;
        const bool on = hit->coinParticles && hit->coinParticles->gameObject()->activeSelf();
        if (on && !particlesWereOn) ++particleBursts;
        particlesWereOn = on;
      }
    }
    CustomerSpawnHandler* places = CustomerSpawnHandler::instance();
    if (places == nullptr) return;
    for (size_t i = 0; i < places->place.size() && i < places->coinObj.size(); ++i) {
      if (!places->place[i]) continue;
      auto* display = places->place[i]->gameObject()->GetComponentInChildren<CounterCoinsDisplay>();
      if (!display || !display->animParent) continue;
      const bool isUp = display->animParent->gameObject()->activeSelf();
      auto open = up.find(display);
      if (isUp && open == up.end()) {
        up[display] = shown.size();
        shown.push_back({display->txtCoinCount->text(), "+" + std::to_string(lastAmount[display]), 0});
      } else if (isUp) {
        shown[open->second].seconds += kFrame;
      } else if (open != up.end()) {
        up.erase(open);
      }
      GameObject* coins = places->coinObj[i].get();
      auto* value = coins ? coins->GetComponent<CoinValue>() : nullptr;
      lastAmount[display] = value && coins->activeSelf() ? value->amount : 0;
    }
  };
  const autoplay::LevelOutcome o = PlayPastaLevel(1, watch);
  ASSERT_TRUE(o.ended) << autoplay::Describe(o);
  ASSERT_FALSE(shown.empty()) << "no coin popup showed while the bot collected the counter's coins";
  // Each popup plays the scene's coin particles half a second in.
  EXPECT_TRUE(sessionHasParticles) << "the level session found no coin particles in the street's scene";
  EXPECT_GT(particleBursts, 0) << "the coin particles never played while coins were collected";
  for (const Shown& s : shown) {
    EXPECT_EQ(s.text, s.expected);
    EXPECT_NE(s.text, "+0");
    if (&s != &shown.back()) {
      EXPECT_NEAR(s.seconds, CounterCoinsDisplay::kPopupSeconds, 2 * kFrame);
    }
  }
}

}  // namespace
