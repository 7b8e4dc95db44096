// The run's key table: which writes count as changed (only after it is
// marked loaded, only a different text for a key it holds, once), the batch
// of at most nine changed entries in table order, and the gift service's
// inbox kept in it (none on a fresh run and after a reset, the same key
// whether named or taken from the record).

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/datahandler/BaseDataHandler.h"
#include "core/datahandler/SimpleJsonSerializer.h"
#include "services/social/referral/GiftApiHandler.h"
#include "services/social/referral/KeysHolder.h"

namespace {

using social::referral::GiftApiHandler;
using social::referral::Inbox;
using social::referral::KeysHolder;

// The table is one instance shared by the whole process; resetting it on both sides keeps a test
// from seeing earlier keys and from leaving its own behind.
class KeysHolderTest : public ::testing::Test {
 protected:
  void SetUp() override { KeysHolder::ResetForRun(); }
  void TearDown() override { KeysHolder::ResetForRun(); }
  KeysHolder& keys() { return *KeysHolder::GetInstance(); }
};

TEST_F(KeysHolderTest, OnlyADifferentTextForAHeldKeyAfterLoadingCountsAsChangedOnce) {
  keys().WriteData("a", "1");
  // Stored although not counted: "2" is the text that later writes are compared with.
  keys().WriteData("a", "2");
  EXPECT_TRUE(keys().IsSynced()) << "nothing counts before the table is marked loaded";

  keys().set_IsInitialized(true);
  keys().WriteData("new", "x");
  EXPECT_TRUE(keys().IsSynced()) << "a key the table did not hold is stored, not marked";
  keys().WriteData("a", "2");
  EXPECT_TRUE(keys().IsSynced()) << "the same text again is no change";
  // Two changes to one key leave one entry, and it carries the text held when the batch is asked
  // for, "4" and not "3".
  keys().WriteData("a", "3");
  keys().WriteData("a", "4");
  const KeysHolder::Entries changed = keys().GetUpdatedData();
  ASSERT_EQ(changed.size(), 1u) << "a key changed twice is sent once";
  EXPECT_EQ(changed[0], (std::pair<std::string, std::string>{"a", "4"}));
  EXPECT_EQ(keys().ReadData("a"), "4");

  EXPECT_FALSE(keys().DataExists(""));
  EXPECT_FALSE(keys().DataExists("missing"));
  EXPECT_EQ(keys().ReadData("missing"), "");
}

TEST_F(KeysHolderTest, ElevenChangedKeysGiveNineInTableOrderAndTheTableStaysUnsynced) {
  KeysHolder::Entries loaded;
  for (int i = 0; i < 11; ++i) loaded.emplace_back("k" + std::to_string(i), "old");
  keys().LoadData(loaded);
  keys().set_IsInitialized(true);
  // Written backwards so that write order and table order differ: by write order the batch would
  // start with k10, and sorted by name k10 would come right after k1. The expected k0 to k8 is the
  // order of loading, with k9 and k10 left over.
  for (int i = 10; i >= 0; --i) keys().WriteData("k" + std::to_string(i), "new");

  const KeysHolder::Entries changed = keys().GetUpdatedData();
  ASSERT_EQ(changed.size(), static_cast<size_t>(KeysHolder::MaxKeysPerUpdate));
  for (int i = 0; i < KeysHolder::MaxKeysPerUpdate; ++i) EXPECT_EQ(changed[i].first, "k" + std::to_string(i));
  EXPECT_FALSE(keys().IsSynced());
  EXPECT_EQ(keys().GetUpdatedData().size(), changed.size()) << "handing them out does not empty the list";
}

TEST_F(KeysHolderTest, TheGiftInboxIsNoneOnAFreshRunAndAfterAResetAndFoundUnderItsName) {
  GiftApiHandler gifts;
  EXPECT_EQ(gifts.GetInboxData(), std::nullopt);

  // The storage works on the same table as the gift handler, so what one writes the other reads.
  BaseDataHandler storage(KeysHolder::GetInstance(), KeysHolder::GetInstance());
  storage.SetDataSerializer(std::make_shared<SimpleJsonSerializer>());
  // The unnamed form takes its key from the record type. The comparison is made with no record
  // here and again with one below, so both answers are covered.
  EXPECT_EQ(storage.Exists<Inbox>(), storage.Exists<Inbox>("Inbox"));

  // A reset writes an empty inbox and does not remove the key: the record exists, yet GetInboxData
  // gives none. Existence alone therefore does not mean there is a gift.
  gifts.ResetInbox();
  EXPECT_TRUE(storage.Exists<Inbox>());
  EXPECT_EQ(storage.Exists<Inbox>(), storage.Exists<Inbox>("Inbox"));
  EXPECT_EQ(gifts.GetInboxData(), std::nullopt) << "an emptied inbox holds no gift";

  storage.Save(Inbox{{{"INVITER", "ME", "Referral", true}}});
  const auto inbox = gifts.GetInboxData();
  ASSERT_TRUE(inbox);
  ASSERT_EQ(inbox->Gifts.size(), 1u);
  EXPECT_EQ(inbox->Gifts[0].receiver, "INVITER");
  EXPECT_TRUE(inbox->Gifts[0].isSending);

  // Written straight into the table, past the serializer, to get a text that Save would not
  // produce.
  keys().WriteData("Inbox", "{broken");
  EXPECT_EQ(gifts.GetInboxData(), std::nullopt) << "a damaged inbox reads as none";
}

}  // namespace
