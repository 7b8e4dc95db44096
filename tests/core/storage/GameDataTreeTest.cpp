#include <gtest/gtest.h>

#include "core/storage/GameDataTree.h"
#include "support/EngineTest.h"

namespace {

class GameDataTreeTest : public testing_support::EngineTest {};

// The three start-up readers take the text in one frame: one parse for all
// of them, and the tree is not kept past that frame.
TEST_F(GameDataTreeTest, ReadersInOneFrameShareOneParseAndTheNextFrameParsesAgain) {
  const std::string text = R"({"Achievements": [{"id": 1}], "Missions": {"a": 2}})";
  const uint64_t before = engine::JsonNode::SharedParseCount();
  const auto first = Utilities::ReadGameDataTree(text);
  const auto second = Utilities::ReadGameDataTree(std::string(text));
  const auto third = Utilities::ReadGameDataTree(std::string(text));
  ASSERT_TRUE(first && second && third);
  EXPECT_EQ(first.get(), second.get());
  EXPECT_EQ(first.get(), third.get());
  EXPECT_EQ(engine::JsonNode::SharedParseCount(), before + 1);

  Step();
  // The readers' own copies live on; the kept one was let go.
  EXPECT_EQ((*first)["Missions"]["a"].AsInt(), 2);
  const auto later = Utilities::ReadGameDataTree(text);
  ASSERT_TRUE(later);
  EXPECT_NE(later.get(), first.get());
  EXPECT_EQ(engine::JsonNode::SharedParseCount(), before + 2);
  // And that one is let go at the end of its own frame too, once.
  Step(3);
  EXPECT_NE(Utilities::ReadGameDataTree(text).get(), later.get());
  EXPECT_EQ(engine::JsonNode::SharedParseCount(), before + 3);
}

TEST_F(GameDataTreeTest, ABadTextIsRefusedForEachReaderWithItsError) {
  for (int reader = 0; reader < 3; ++reader) {
    std::string error;
    EXPECT_FALSE(Utilities::ReadGameDataTree(R"({"Achievements": [1, )", &error)) << reader;
    EXPECT_FALSE(error.empty()) << reader;
  }
  Step();
}

}  // namespace
