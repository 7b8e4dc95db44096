// The marks the screens' walk takes: each transform marked once however often
// it is marked, with everything below it when any of its marks asked for
// that; a taker that did not take the last marks, or a frame that marked more
// than the list keeps, walks everything.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/UiMarks.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class UiMarksTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::vector<UiMark> drop;
    TakeUiMarks(this, drop);  // what the fixture's own objects marked
  }
  // The marks taken, as the marked objects' names with "+" for a subtree.
  std::vector<std::string> Take(bool& whole) {
    std::vector<UiMark> marks;
    whole = TakeUiMarks(this, marks);
    std::vector<std::string> out;
    for (const UiMark& m : marks) {
      auto object = m.transform.lock();
      auto* t = object ? dynamic_cast<Transform*>(object.get()) : nullptr;
      out.push_back((t ? t->gameObject()->name() : std::string("(gone)")) + (m.subtree ? "+" : ""));
    }
    return out;
  }
  static Transform* Made(const std::string& name) { return GameObject::Create(name)->transform(); }
};

TEST_F(UiMarksTest, EachTransformIsMarkedOnceWithItsSubtreeIfAnyMarkAskedForIt) {
  Transform* a = Made("A");
  Transform* b = Made("B");
  Transform* c = Made("C");
  bool whole = false;
  Take(whole);
  MarkForUi(a, false);
  MarkForUi(b, true);
  MarkForUi(a, true);
  MarkForUi(b, false);
  MarkForUi(c, false);
  MarkForUi(a, false);
  EXPECT_EQ(Take(whole), (std::vector<std::string>{"A+", "B+", "C"}));
  EXPECT_TRUE(whole);
  // The next frame's marks start empty: what was marked before is not again.
  MarkForUi(c, false);
  EXPECT_EQ(Take(whole), (std::vector<std::string>{"C"}));
  EXPECT_TRUE(whole);
}

TEST_F(UiMarksTest, AsManyAsTheListKeepsAreKeptOnceEachAndOneMoreLosesThemAll) {
  std::vector<Transform*> many;
  for (int i = 0; i < 257; ++i) many.push_back(Made("T" + std::to_string(i)));
  bool whole = false;
  Take(whole);
  for (int round = 0; round < 2; ++round)
    for (size_t i = 0; i < 256; ++i) MarkForUi(many[i], round == 1 && i % 2 == 0);
  std::vector<std::string> marks = Take(whole);
  ASSERT_EQ(marks.size(), 256u);
  EXPECT_TRUE(whole);
  for (size_t i = 0; i < 256; ++i) EXPECT_EQ(marks[i], "T" + std::to_string(i) + (i % 2 == 0 ? "+" : "")) << i;

  for (Transform* t : many) MarkForUi(t, false);
  EXPECT_TRUE(Take(whole).empty());
  EXPECT_FALSE(whole) << "a frame that marked more than the list keeps walks everything";
  MarkForUi(many[3], false);
  MarkForUi(many[3], false);
  EXPECT_EQ(Take(whole), (std::vector<std::string>{"T3"}));
  EXPECT_TRUE(whole);
}

TEST_F(UiMarksTest, AnotherTakerAndAGoneTransformAreToldApart) {
  Transform* a = Made("A");
  Transform* b = Made("B");
  bool whole = false;
  Take(whole);
  MarkForUi(a, false);
  MarkForUi(b, false);
  DestroyImmediate(b->gameObject());
  Step();  // the destroyed object's last owner lets it go
  MarkForUi(a, true);
  // B's mark (its own, and its teardown's with its subtree) reads as gone;
  // A's second mark goes onto its first.
  EXPECT_EQ(Take(whole), (std::vector<std::string>{"A+", "(gone)+"}));
  EXPECT_TRUE(whole);

  MarkForUi(a, false);
  std::vector<UiMark> other;
  EXPECT_FALSE(TakeUiMarks(&other, other)) << "the marks since this taker's last take went to another";
  MarkForUi(a, false);
  EXPECT_EQ(Take(whole), (std::vector<std::string>{"A"}));
  EXPECT_FALSE(whole) << "the marks before this take went to another taker";
}

}  // namespace
