#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Services.h"

namespace {

struct Door {
  virtual ~Door() = default;
  virtual int Knock() { return 0; }
};
struct Bell {
  virtual ~Bell() = default;
  virtual int Ring() { return 0; }
};
struct House : Door, Bell {
  explicit House(int n) : n(n) {}
  int Knock() override { return n; }
  int Ring() override { return -n; }
  int n;
};

TEST(ServiceSetTest, InstallsOneObjectAsEveryInterfaceAndTakesOutOnlyItsOwn) {
  engine::Engine e;
  auto first = std::make_shared<House>(1);
  auto second = std::make_shared<House>(2);
  engine::ServiceSet a;
  a.Install<Door, Bell>(first);
  EXPECT_EQ(e.FindService<Door>()->Knock(), 1);
  EXPECT_EQ(e.FindService<Bell>()->Ring(), -1);
  {
    // A newer instance replaces the door only; the old set leaving does not
    // take the newer door out.
    engine::ServiceSet b;
    b.Install<Door>(second);
    EXPECT_EQ(e.FindService<Door>()->Knock(), 2);
    a.RemoveAll();
    EXPECT_EQ(e.FindService<Door>()->Knock(), 2);
    EXPECT_EQ(e.FindService<Bell>(), nullptr);
  }
  EXPECT_EQ(e.FindService<Door>(), nullptr);
}

TEST(ServiceSetTest, TheStandInAnswersWhileNoServiceIsInstalled) {
  engine::Engine e;
  e.SetStandIn<Door>(std::make_shared<Door>());
  EXPECT_EQ(e.Serving<Door>()->Knock(), 0);
  {
    engine::ServiceSet live;
    live.Install<Door>(std::make_shared<House>(7));
    EXPECT_EQ(e.Serving<Door>()->Knock(), 7);
  }
  ASSERT_NE(e.Serving<Door>(), nullptr);
  EXPECT_EQ(e.Serving<Door>()->Knock(), 0);
  EXPECT_EQ(e.Serving<Bell>(), nullptr);
}

TEST(ServiceSetTest, ASetThatOutlivesItsEngineTouchesNoOtherEngine) {
  engine::ServiceSet kept;
  {
    engine::Engine first;
    kept.Install<Door>(std::make_shared<House>(1));
  }
  engine::Engine second;
  second.SetService<Door>(std::make_shared<House>(3));
  kept.RemoveAll();
  EXPECT_EQ(second.FindService<Door>()->Knock(), 3);
}

}  // namespace
