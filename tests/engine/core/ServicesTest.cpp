#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/SourceLocation.h"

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

// Services are kept by a number per type: many types keep apart, a type that
// was never installed in this engine finds nothing (also past the end of the
// engine's table), and a new engine starts with none of the old one's.
template <int N>
struct Room : Door {
  int Knock() override { return N; }
};

TEST(ServiceSlotTest, EveryTypeKeepsItsOwnServiceAndStandIn) {
  {
    engine::Engine e;
    e.SetService<Door>(std::make_shared<Room<1>>());
    e.SetService<Room<2>>(std::make_shared<Room<2>>());
    e.SetStandIn<Room<3>>(std::make_shared<Room<3>>());
    e.SetService<Room<4>>(std::make_shared<Room<4>>());
    EXPECT_EQ(e.FindService<Door>()->Knock(), 1);
    EXPECT_EQ(e.FindService<Room<2>>()->Knock(), 2);
    EXPECT_EQ(e.FindService<Room<3>>(), nullptr) << "a stand-in is no service";
    EXPECT_EQ(e.Serving<Room<3>>()->Knock(), 3);
    EXPECT_EQ(e.FindService<Room<4>>()->Knock(), 4);
    EXPECT_EQ(e.FindService<Room<5>>(), nullptr) << "a type first asked for after the others";
    EXPECT_EQ(e.FindStandIn<Room<6>>(), nullptr);
    EXPECT_NE(engine::ServiceSlotOf<Room<2>>(), engine::ServiceSlotOf<Room<4>>());
    EXPECT_EQ(engine::ServiceSlotOf<Room<2>>(), engine::ServiceSlotOf<Room<2>>());
    e.RemoveService<Room<2>>();
    EXPECT_EQ(e.FindService<Room<2>>(), nullptr);
    EXPECT_EQ(e.FindService<Room<4>>()->Knock(), 4);
    EXPECT_FALSE(e.RemoveServiceIfOwn(engine::ServiceSlotOf<Room<4>>(), nullptr)) << "not the installed object";
    EXPECT_FALSE(e.RemoveServiceIfOwn(engine::ServiceSlotOf<Room<7>>(), nullptr)) << "past the table";
    EXPECT_TRUE(e.IsStandInObject(e.Serving<Room<3>>()));
    EXPECT_FALSE(e.IsStandInObject(e.FindService<Door>()));
  }
  engine::Engine next;
  EXPECT_EQ(next.FindService<Door>(), nullptr);
  EXPECT_EQ(next.Serving<Room<3>>(), nullptr);
}

// The engine records a service put in while another object still served its
// type; putting the same object in again, or one after the first left, is
// no replacement.
TEST(ServiceReplacementTest, OnlyASecondObjectOverALiveFirstIsRecorded) {
  engine::Engine e;
  auto first = std::make_shared<House>(1);
  e.SetService<Door>(first);
  e.SetService<Door>(first);
  e.SetStandIn<Bell>(std::make_shared<Bell>());
  e.SetService<Bell>(first);
  EXPECT_TRUE(e.serviceReplacements().empty()) << "the same object twice, a service over a stand-in";
  e.SetService<Door>(std::make_shared<House>(2));
  ASSERT_EQ(e.serviceReplacements().size(), 1u);
  EXPECT_EQ(e.serviceReplacements()[0].type, std::type_index(typeid(Door)));
  EXPECT_NE(e.serviceReplacements()[0].typeName.find("Door"), std::string::npos);
  e.RemoveService<Door>();
  e.SetService<Door>(first);
  EXPECT_EQ(e.serviceReplacements().size(), 1u);
}

// A lookup that finds nothing says so once per caller and run, naming what
// was looked for and the caller's place; a found one says nothing.
int LookUpDoorFromTheFrontStep() { return engine::FindCurrentService<Door>() ? 1 : 0; }
int LookUpDoorFromTheGarden() { return engine::FindCurrentService<Door>() ? 1 : 0; }

TEST(MissingLookupTest, ALookupThatFindsNothingIsNotedOncePerCallerWithTheCallersName) {
  engine::LogCapture log;
  auto notes = [&log](const std::string& fragment) {
    size_t n = 0;
    for (const engine::LogMessage& m : log.messages())
      if (m.text.find("nothing answered") != std::string::npos && m.text.find(fragment) != std::string::npos) ++n;
    return n;
  };
  {
    engine::Engine e;
    LookUpDoorFromTheFrontStep();
    LookUpDoorFromTheFrontStep();
    LookUpDoorFromTheGarden();
    EXPECT_EQ(notes("LookUpDoorFromTheFrontStep"), 1u);
    EXPECT_EQ(notes("LookUpDoorFromTheGarden"), 1u);
    EXPECT_EQ(notes("Door"), 2u);
    e.SetService<Door>(std::make_shared<House>(1));
    log.Clear();
    EXPECT_EQ(LookUpDoorFromTheGarden(), 1);
    EXPECT_TRUE(log.messages().empty());
  }
  // A new run notes again; an instance() lookup through NoteIfMissing too.
  log.Clear();
  engine::Engine next;
  LookUpDoorFromTheFrontStep();
  Door* none = nullptr;
  EXPECT_EQ(engine::NoteIfMissing(none, "Door::instance", engine::SourceLocation::current()), nullptr);
  EXPECT_EQ(notes("LookUpDoorFromTheFrontStep"), 1u);
  EXPECT_EQ(notes("Door::instance"), 1u);
}

}  // namespace
