// The restaurant-unlock offer on the offer kit: the street for sale along the
// unlock sequence, the switch-off, the street flags of the cloud copy, the
// remote record, and the location products bought through the store's whole
// purchase chain.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/popups/PopUpManager.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "engine/text/DateTime.h"
#include "services/offers/OffersService.h"
#include "services/offers/kit/OfferTestKit.h"
#include "services/offers/restaurant/RestaurantInstall.h"
#include "services/offers/restaurant/RestaurantKeys.h"
#include "services/offers/restaurant/ResturantUnlockOffer.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace {

using offers::restaurant::kRestaurantKeys;
using offers::restaurant::ResturantUnlockFirebaseDataHandler;
using offers::restaurant::ResturantUnlockOffer;

// Either product unlocks whichever street is for sale at that moment. Neither id names a street.
constexpr const char* kNonPayer = "location_purchase_non_payer";
constexpr const char* kPayer = "location_purchase_payer";

// Unlock levels 1, 3, 5 and 7 for streets 0, 1, 6 and 2 (the sequence's
// first four); every later street of the sequence at 9.
void UseUnlockLevels() {
  // The fill with 9 has to come first, because assign replaces the whole list and would wipe the
  // four levels set below. At level 4, streets 0 and 1 are not above the player and street 6, at
  // 5, is the first that is.
  Global::unlockCityExperienceLevel.assign(24, 9);
  Global::unlockCityExperienceLevel[0] = 1;
  Global::unlockCityExperienceLevel[1] = 3;
  Global::unlockCityExperienceLevel[6] = 5;
  Global::unlockCityExperienceLevel[2] = 7;
}
// Replaces the whole list, so streets opened earlier are locked again unless they are named. Each
// street must be below count, as the index is not checked.
void Unlocked(std::initializer_list<int> streets, size_t count = 24) {
  Global::citiesUnlocked.assign(count, false);
  for (int s : streets) Global::citiesUnlocked[static_cast<size_t>(s)] = true;
}

// Each test starts with the restaurant offer installed, the unlock levels above and a player at
// level 4, so the walk for a street to sell begins at street 6. The tests reach the offer's state
// both through its static methods and through the Offers contract, which must agree.
class RestaurantUnlockOfferTest : public offer_kit::OfferKitTest {
 protected:
  RestaurantUnlockOfferTest()
      : OfferKitTest("restaurant-unlock", {{kNonPayer, "Street Unlock", 2990000}, {kPayer, "Street Unlock", 4990000}}) {
  }

  void SetUp() override {
    OfferKitTest::SetUp();
    engine().SetService<contracts::Offers>(std::make_shared<offers::OffersService>());
    ResturantUnlockOffer::ResetForTests();
    offers::restaurant::InstallRestaurantForRun(engine());
    UseUnlockLevels();
    PlayerExperience::set_PL(4);
  }
  // Adds the offer's own static state to what the kit resets, so a street or flag held in memory
  // does not carry over.
  void ResetStatics() override {
    OfferKitTest::ResetStatics();
    ResturantUnlockOffer::ResetForTests();
  }
  // Buys and puts the player's level back (a bought street adds experience).
  offer_kit::Purchase Buy(const char* sku) {
    // The level decides where the walk along the sequence starts. If a purchase raised it to 9, no
    // street would be above it and the next purchase would find nothing for sale.
    const offer_kit::Purchase p = store.Buy(sku);
    PlayerExperience::set_PL(4);
    return p;
  }
};

// The walk finds the first street in the sequence whose unlock level is greater than the player's,
// then goes on from there to the first locked one, giving -1 when there is none. A street at
// exactly the player's level does not count as above it.
TEST_F(RestaurantUnlockOfferTest, TheStreetForSaleFollowsTheUnlockSequenceFromTheFirstStreetAboveThePlayersLevel) {
  struct Case {
    const char* name;
    int level;
    std::vector<int> unlocked;
    size_t streets;
    int forSale;
  };
  // At level 4 the walk starts at street 6, and with 6 open it moves on to 2. At level 3 it also
  // starts at 6, because street 1 unlocks at 3, so the locked street 1 is passed over. In the long
  // case ids 19 to 23 stay locked and the answer is still -1, since they are not in the sequence.
  const Case cases[] = {
      {"street 6 is open, so street 2 after it", 4, {0, 1, 6}, 24, 2},
      {"the first street above the level is locked", 4, {0, 1}, 24, 6},
      {"a level at every street's unlock level", 9, {0, 1}, 24, -1},
      {"a level above every street's unlock level", 30, {0}, 24, -1},
      {"every street from there on open",
       4,
       {0, 1, 6, 2, 14, 3, 4, 5, 8, 7, 9, 10, 11, 12, 13, 15, 16, 17, 18},
       24,
       -1},
      {"streets the saved arrays do not hold are skipped", 4, {0, 1}, 2, -1},
      {"the walk starts at the first street above the level, even when an earlier one is locked", 3, {0}, 24, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerExperience::set_PL(c.level);
    Global::citiesUnlocked.assign(c.streets, false);
    for (int s : c.unlocked) Global::citiesUnlocked[static_cast<size_t>(s)] = true;
    EXPECT_EQ(ResturantUnlockOffer::UpcomingCityToBeUnlocked(), c.forSale);
    // A location product is accepted only while some street is for sale, so the answer changes
    // with the level and the open streets.
    EXPECT_EQ(ResturantUnlockOffer::PaysFor(kNonPayer), c.forSale != -1);
  }
  // The last case leaves street 6 for sale, so this refusal is due to the product id and not to a
  // lack of streets.
  EXPECT_FALSE(ResturantUnlockOffer::PaysFor("coinpack_1")) << "only the location products are the offer's";
}

TEST_F(RestaurantUnlockOfferTest, SwitchingOffClearsTheOfferAndUsesUpTheStreetItWasFor) {
  struct Case {
    int cityId;
    std::vector<int> usedUp;
  };
  // Street 0 is a real street and must be marked, while -1 means no street. 30 lies past the 24
  // streets and must be ignored without marking anything.
  const Case cases[] = {{5, {5}}, {-1, {}}, {30, {}}, {0, {0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cityId);
    // The flags are held in a list and also under one key per street. Both are emptied here, or
    // street 5 from the first case would show up again in the case for -1.
    contracts::Get<contracts::Offers>().ClearOfferShownForCities();
    for (int i = 0; i < 24; ++i) kRestaurantKeys.family("isResturantOfferShownForCity", i).Delete();
    // The popup and the shown flag are turned on first, so the checks after the switch-off see a
    // real change.
    PopUpManager::SetEnabledForUser(PopupItemList::LocationPurchase, true);
    ResturantUnlockOffer::set_OfferShown(true);
    ResturantUnlockOffer::set_CityIDForResturantOffer(c.cityId);
    EXPECT_EQ(contracts::Get<contracts::Offers>().CityIDForResturantOffer(), c.cityId);

    ResturantUnlockOffer::DisableResturantOffer();
    EXPECT_FALSE(PopUpManager::IsEnabledForUser(PopupItemList::LocationPurchase));
    EXPECT_FALSE(ResturantUnlockOffer::OfferShown());
    // Both dates are overwritten with the text of the smallest date instead of being deleted, so
    // the keys still exist after a switch-off.
    EXPECT_EQ(kRestaurantKeys["ResturantOfferStartDate"].GetString(), engine::DateTime::MinValue.ToString());
    EXPECT_EQ(kRestaurantKeys["ResturantOfferEndDate"].GetString(), engine::DateTime::MinValue.ToString());
    std::vector<int> usedUp, saved;
    const std::vector<bool> flags = *contracts::Get<contracts::Offers>().isResturantOfferShownForCity();
    // The size is asserted before the loop indexes all 24 entries.
    ASSERT_EQ(flags.size(), 24u);
    for (int i = 0; i < 24; ++i) {
      if (flags[static_cast<size_t>(i)]) usedUp.push_back(i);
      if (kRestaurantKeys.family("isResturantOfferShownForCity", i).GetFlag()) saved.push_back(i);
    }
    EXPECT_EQ(usedUp, c.usedUp);
    EXPECT_EQ(saved, c.usedUp);
  }
}

// Every start of the map switches the offer off again: only a switch-off
// that changed something refreshes the cloud copy.
TEST_F(RestaurantUnlockOfferTest, SwitchingOffRefreshesTheCloudCopyOnlyWhenItChangedSomething) {
  // Stands in for the cloud save and only counts the requests. The count runs on through the whole
  // test, so the expected values are totals: 1, 1, 2, 2.
  struct CountingCloud : contracts::CloudSave {
    int saves = 0;
    void SaveAllDataToCloud() override { ++saves; }
  };
  auto cloud = std::make_shared<CountingCloud>();
  engine().SetService<contracts::CloudSave>(cloud);
  contracts::Get<contracts::Offers>().ClearOfferShownForCities();
  // With no street set, the shown flag is the only thing the first switch-off can change.
  ResturantUnlockOffer::set_CityIDForResturantOffer(-1);
  ResturantUnlockOffer::set_OfferShown(true);

  ResturantUnlockOffer::DisableResturantOffer();
  EXPECT_EQ(cloud->saves, 1) << "the offer was shown";
  ResturantUnlockOffer::DisableResturantOffer();
  EXPECT_EQ(cloud->saves, 1) << "nothing changed";

  // The offer is already marked as not shown by now, so street 5's flag alone has to cause the
  // second save.
  ResturantUnlockOffer::set_CityIDForResturantOffer(5);
  ResturantUnlockOffer::DisableResturantOffer();
  EXPECT_EQ(cloud->saves, 2) << "street 5's flag was set";
  ResturantUnlockOffer::DisableResturantOffer();
  EXPECT_EQ(cloud->saves, 2) << "street 5's flag was already set";
}

TEST_F(RestaurantUnlockOfferTest, TheCloudCopysFlagsReplaceTheStreetFlagsAndAreSaved) {
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  // The three entries cover streets 0 to 2, and streets 3 to 23 become false. The list keeps its
  // 24 entries whatever length the cloud copy has.
  offers.set_isResturantOfferShownForCity({true, false, true});
  std::vector<bool> expected(24, false);
  expected[0] = expected[2] = true;
  EXPECT_EQ(*offers.isResturantOfferShownForCity(), expected) << "a short list fills the rest with false";
  EXPECT_TRUE(kRestaurantKeys.family("isResturantOfferShownForCity", 2).GetFlag());
  // A later run reads them back from their keys.
  ResturantUnlockOffer::ResetForTests();
  // The reset dropped the list in memory, so equal flags here can only have come from the saved
  // keys.
  EXPECT_EQ(ResturantUnlockOffer::isResturantOfferShownForCity(), expected);
  offers.set_isResturantOfferShownForCity(std::vector<bool>(30, true));
  EXPECT_EQ(offers.isResturantOfferShownForCity()->size(), 24u) << "entries past the streets are dropped";
}

TEST_F(RestaurantUnlockOfferTest, TheRemoteRecordIsKeptAndAnUnreadableOneGivesTheDefault) {
  std::shared_ptr<ResturantUnlockFirebaseDataHandler> handler = ResturantUnlockFirebaseDataHandler::Resolve();
  ASSERT_NE(handler, nullptr) << "the registry still hands out the stand-in";
  handler->ReceiveRemoteData(R"({"enableFeature":true})");
  EXPECT_TRUE(handler->resturantUnlockFirebaseData().enableFeature);
  EXPECT_EQ(handler->FirebaseResturantUnlockData(), R"({"enableFeature":true})");
  // This text is not JSON. The record before it had the feature on, so a false here shows that the
  // default replaces the old record instead of leaving it in place.
  handler->ReceiveRemoteData("enableFeature");
  EXPECT_FALSE(handler->resturantUnlockFirebaseData().enableFeature);
}

TEST_F(RestaurantUnlockOfferTest, EachLocationPurchaseUnlocksTheStreetForSaleAndNoneIsTakenWithoutOne) {
  // At level 4 with 0, 1 and 6 open, the walk starts at 6 and stops at 2, the street the first
  // purchase must unlock.
  Unlocked({0, 1, 6});
  // No street is saved for the offer, so the street unlocked below has to come from the unlock
  // sequence.
  ResturantUnlockOffer::set_CityIDForResturantOffer(-1);
  ASSERT_TRUE(store.Start());
  // Read before the purchase, so the check below measures only what the unlock adds, which is 1.
  const int xpBefore = Global::totalXPEarned();

  offer_kit::Purchase p = Buy(kNonPayer);
  ASSERT_TRUE(p.granted) << p.failure;
  EXPECT_TRUE(Global::citiesUnlocked[2]);
  EXPECT_EQ(Global::LatestUnlockedCityID(), 2);
  EXPECT_EQ(Global::totalXPEarned(), xpBefore + 1);
  EXPECT_EQ(Global::item_name, "location_IAP");
  EXPECT_EQ(Global::sinkType, "Location Unlock");
  EXPECT_TRUE(kRestaurantKeys["ResturantOfferStartDate"].Has()) << "the offer is switched off after the unlock";

  // The next purchase pays for the next street, never the one already open.
  p = Buy(kPayer);
  // Street 2 is open now, so the walk passes 6 and 2 and reaches 14, whose unlock level of 9 is
  // still above the player's 4.
  ASSERT_TRUE(p.granted) << p.failure;
  EXPECT_TRUE(Global::citiesUnlocked[14]);
  EXPECT_EQ(Global::LatestUnlockedCityID(), 14);

  // Nothing for sale: the purchase is left with the store and nothing moves.
  Unlocked({0, 1, 6, 2, 14, 3, 4, 5, 8, 7, 9, 10, 11, 12, 13, 15, 16, 17, 18});
  // Set to a value other than the 14 left by the last purchase, so any write by the refused one
  // would show.
  Global::set_LatestUnlockedCityID(18);
  // Read again because the earlier purchases have already added experience since xpBefore.
  const int xp = Global::totalXPEarned();
  p = Buy(kNonPayer);
  EXPECT_FALSE(p.granted);
  EXPECT_FALSE(p.failure.empty());
  EXPECT_EQ(Global::LatestUnlockedCityID(), 18);
  EXPECT_EQ(Global::totalXPEarned(), xp);
  // Only the two granted purchases are recorded. The refused one must not be listed as granted.
  EXPECT_EQ(offer_kit::StoreDriver::GrantedTransactions().size(), 2u);
}

}  // namespace
