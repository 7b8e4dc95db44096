// The pasta street's stations that the player has not bought yet show a lock
// over them, never an empty box that looks as if it worked; once bought the
// lock goes at the next frame.

#include <string>
#include <vector>

#include "PastaStreetTestSupport.h"
#include "engine/core/Transform.h"
#include "state/global/Global.h"

namespace pastastreettest {
namespace {

class PastaStreetStationLockTest : public PastaStreetTest {};

TEST_F(PastaStreetStationLockTest, UnboughtStationsShowTheirLockUntilBought) {
  WriteLevel(1, 150, 100, {"0,1,90,0,0"});
  Build();
  PlayUntilStarted();
  ASSERT_FALSE(Global::isAppetizerUnlocked());
  ASSERT_LT(Global::IsSpecialItem_1_Unlocked(), 1);
  ASSERT_LT(Global::IsSpecialItem_2_Unlocked(), 1);
  struct Station {
    const char* station;
    const char* lock;
  };
  std::vector<GameObject*> locks;
  for (const Station& s :
       {Station{"GarlicBreadMachine", "GarlicBreadLock"}, Station{"BruschettaStation", "BruschettaLock"},
        Station{"CheeseCakeStation", "CheeseCakeLock"}}) {
    GameObject* station = GameObject::Find(s.station);
    ASSERT_NE(station, nullptr) << s.station;
    ASSERT_TRUE(station->activeInHierarchy()) << s.station << " stands in the kitchen";
    engine::Transform* lock = station->transform()->Find(s.lock);
    ASSERT_NE(lock, nullptr) << s.lock;
    EXPECT_TRUE(lock->gameObject()->activeInHierarchy()) << s.lock << " is not shown over the unbought station";
    locks.push_back(lock->gameObject());
  }

  Global::set_isAppetizerUnlocked(true);
  Global::set_IsSpecialItem_1_Unlocked(1);
  Global::set_IsSpecialItem_2_Unlocked(1);
  Step(1, kFrame);
  for (GameObject* lock : locks) EXPECT_FALSE(lock->activeSelf()) << lock->name() << " stays once bought";
}

}  // namespace
}  // namespace pastastreettest
