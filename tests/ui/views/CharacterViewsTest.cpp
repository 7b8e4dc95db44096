// Skeletal characters: poses, customer emotions with their voices, and the
// delivery character's chains of animations, played on the skeleton stand-in.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/sound/SoundManager.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Skeleton.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "ui/views/CharacterViews.h"
#include "ui/views/ViewsModule.h"
#include "ui/views/ViewsTest.h"

namespace views_test {
namespace {

using engine::GameObject;
using Delivery = Corvane::Games::ZQ::HomeDeliveryCharacterController;

// All clips get the same length of 0.5, which is what the step sizes in the tests rest on: two
// steps of 0.25 s run through one clip, and one step of 0.5 s does it in a single go. Changing
// this length shifts the moments at which the chained animations hand over.
engine::SkeletonDataPtr CharacterData() {
  auto data = std::make_shared<engine::SkeletonData>();
  data->name = "Character";
  for (const char* name :
       {"Show", "Shrug", "ThumbsUp", "Sad", "WalkHappy", "EmoteAngry", "Idle", "LookingWatch", "Walk", "Happy",
        "BagKeeping", "FoodCollection", "FoodCollection_Angry", "Angry", "WalkAngry_WithBag"})
    data->animations[name] = 0.5f;
  return data;
}

class CharacterViewsTest : public ViewsTest {
 protected:
  // The base fixture comes first because the audio service is installed into its engine. The sound
  // manager and the event receivers keep static state, so they are emptied before a test adds its
  // own. RegisterViewsMethods fills in the methods that the tests then call by name.
  void SetUp() override {
    ViewsTest::SetUp();
    SoundManager::ResetForTests();
    engine::AnimationEventReceivers::ResetForTests();
    engine::AudioService::Install(engine(), std::make_shared<engine::NullAudioBackend>());
    RegisterViewsMethods();
  }
  // The engine goes before the static state is cleared, so whatever its components still do while
  // they are torn down cannot leave entries behind for the next test.
  void TearDown() override {
    engine_.reset();
    SoundManager::ResetForTests();
    engine::AnimationEventReceivers::ResetForTests();
    ViewsTest::TearDown();
  }
  // Works for the scene skeleton and for the UI one alike. The data is built anew per call, so two
  // characters in one test share nothing. Call it before adding the component under test, which
  // looks for a skeleton on its object.
  template <class Skeleton>
  Skeleton* MakeSkeleton(GameObject* go) {
    auto* skeleton = go->AddComponent<Skeleton>();
    skeleton->skeletonDataAsset = CharacterData();
    return skeleton;
  }
  // Reads track 0. The loop flag is folded into the text so that one comparison checks both the
  // name and the looping, and an empty track gives an empty string.
  static std::string Playing(engine::SkeletonAnimationBase* skeleton) {
    auto entry = skeleton->AnimationState().GetCurrent(0);
    return entry ? entry->animationName() + (entry->Loop() ? " (loop)" : "") : std::string();
  }
  // The integer is the event's whole payload: an emotion for TriggerAndSetEmotion, a clip index
  // for PlaySound.
  engine::AnimationEvent Event(const std::string& function, int value) {
    engine::AnimationEvent e;
    e.functionName = function;
    e.intParameter = value;
    return e;
  }
};

TEST_F(CharacterViewsTest, PosesLoopTheAssetsAnimationAndSkipWhatTheAssetLacks) {
  GameObject* go = GameObject::Create("Zuze");
  auto* graphic = MakeSkeleton<engine::SkeletonGraphic>(go);
  // Added after the graphic, since the component picks the graphic up by itself; the test never
  // assigns it.
  auto* skel = go->AddComponent<SkelEvents>();
  auto poses = std::make_shared<AnimationRefAssetSO>();
  poses->show = "Show";
  poses->shrug = "Shrug";
  poses->thumbsUp = "ThumbsUp";
  skel->_refAsset = poses;
  EXPECT_EQ(skel->_graphic.get(), graphic);

  ASSERT_TRUE(engine::MethodRegistry::Call(skel, "SetShrug"));
  EXPECT_EQ(Playing(graphic), "Shrug (loop)");
  skel->SetSad();  // no sad pose in this asset
  EXPECT_EQ(Playing(graphic), "Shrug (loop)");

  auto* popup = GameObject::Create("Popup")->AddComponent<NewZuzePopupEvents>();
  popup->_events = skel;
  popup->SwitchAnimation();
  EXPECT_EQ(Playing(graphic), "ThumbsUp (loop)");
  // Nothing is checked after this call: with no events object the popup has to return quietly, and
  // a crash is what would fail the test.
  popup->_events = nullptr;
  popup->SwitchAnimation();
}

TEST_F(CharacterViewsTest, EmotionsPlayTheirAnimationAndTheirVoiceOnlyWithEffectsOn) {
  GameObject* go = GameObject::Create("Customer");
  auto* skeleton = MakeSkeleton<engine::SkeletonAnimation>(go);
  // The audio source has to be there before the NPC component is added, which finds it on its own
  // object.
  auto* voice = go->AddComponent<engine::AudioSource>();
  auto* npc = go->AddComponent<NPCSkelEvents>();
  EXPECT_FALSE(npc->_isUI) << "a scene skeleton is found first";
  EXPECT_EQ(npc->audioSource.get(), voice);
  auto asset = std::make_shared<NPCSkelRefAsset>();
  // The second entry has no clip, so the angry emotion also covers an animation without a voice.
  asset->npcSkelData = {{std::make_shared<engine::AudioClip>("Yay", 0.5f), "WalkHappy", NpcEmotion::walkHappy},
                        {nullptr, "EmoteAngry", NpcEmotion::emotesAngry}};
  npc->_refAsset = asset;

  // The event's 0 arrives as an emotion and selects walkHappy, the first entry of the asset.
  ASSERT_TRUE(engine::AnimationEventReceivers::Send(*go, Event("TriggerAndSetEmotion", 0)));
  EXPECT_EQ(Playing(skeleton), "WalkHappy (loop)");
  EXPECT_TRUE(voice->isPlaying());

  // Stopped first, because a voice still running from the event above would hide whether the next
  // call starts one.
  voice->Stop();
  Global::set_isSfxOn(false);
  npc->TriggerAndSetEmotion(NpcEmotion::walkHappy);
  EXPECT_FALSE(voice->isPlaying()) << "effects off: the animation plays, the voice does not";

  npc->TriggerAndAddEmotion(NpcEmotion::emotesAngry);
  EXPECT_EQ(Playing(skeleton), "WalkHappy (loop)") << "queued after what plays";
  npc->TriggerAndSetEmotion(NpcEmotion::idleAngry);  // no entry: nothing changes
  EXPECT_EQ(Playing(skeleton), "WalkHappy (loop)");
  // WalkHappy loops, yet a queued animation takes over when a pass ends. Two steps of a full clip
  // length are enough to get past that point.
  Step(2, 0.5f);
  EXPECT_EQ(Playing(skeleton), "EmoteAngry (loop)");

  GameObject* ui = GameObject::Create("UiCustomer");
  MakeSkeleton<engine::SkeletonGraphic>(ui);
  // With a UI skeleton and no scene skeleton on the object the flag turns true.
  EXPECT_TRUE(ui->AddComponent<NPCSkelEvents>()->_isUI);
}

TEST_F(CharacterViewsTest, TheDeliveryCharacterAlternatesIdleAndWatchWhileItWaits) {
  GameObject* go = GameObject::Create("Courier");
  auto* graphic = MakeSkeleton<engine::SkeletonGraphic>(go);
  auto* courier = go->AddComponent<Delivery>();
  courier->skeletonGraphic = graphic;

  ASSERT_TRUE(engine::MethodRegistry::Call(courier, "SetIdle"));
  std::vector<std::string> seen;
  // Eight steps of 0.25 s make 2 s, or four clips of 0.5 s, hence four names in the expected list.
  for (int i = 0; i < 8; ++i) {
    Step(1, 0.25f);
    const std::string now = Playing(graphic);
    // Only changes are recorded, so a clip seen in two steps running counts once. The names come
    // without the loop mark, which shows that the waiting chain is made of single plays.
    if (seen.empty() || seen.back() != now) seen.push_back(now);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Idle", "LookingWatch", "Idle", "LookingWatch"}));

  // Losing cuts into the waiting chain at once: Angry plays once, the collection follows after 0.5
  // s, and the walk with the bag after another 0.5 s. The collection is marked as looping and
  // still gives way, because something is queued behind it.
  courier->LoseAnimation();
  EXPECT_EQ(Playing(graphic), "Angry");
  Step(2, 0.25f);
  EXPECT_EQ(Playing(graphic), "FoodCollection_Angry (loop)");
  Step(2, 0.25f);
  EXPECT_EQ(Playing(graphic), "WalkAngry_WithBag (loop)");

  courier->WinAnimation();
  EXPECT_EQ(Playing(graphic), "FoodCollection");
  Step(2, 0.25f);
  EXPECT_EQ(Playing(graphic), "Walk (loop)");
  // Replaces the looping walk immediately instead of queueing behind it.
  courier->SetWin();
  EXPECT_EQ(Playing(graphic), "Happy");
}

TEST_F(CharacterViewsTest, CustomerVoicesPlayOnlyForAKnownIndexWithEffectsOn) {
  auto* sound = GameObject::Create("Sound")->AddComponent<SoundManager>();
  sound->CustomerSound = {std::make_shared<engine::AudioClip>("Hmm", 0.5f),
                          std::make_shared<engine::AudioClip>("Ooh", 0.5f)};
  GameObject* go = GameObject::Create("Customer");
  auto* source = go->AddComponent<engine::AudioSource>();
  go->AddComponent<PlayNPCSound>();

  // Two clips make 0 and 1 the valid indices, and these two lie just outside on either side. The
  // event still finds its receiver, so Send returns true although nothing plays.
  for (int index : {-1, 2}) {
    ASSERT_TRUE(engine::AnimationEventReceivers::Send(*go, Event("PlaySound", index)));
    EXPECT_FALSE(source->isPlaying()) << index;
  }
  engine::AnimationEventReceivers::Send(*go, Event("PlaySound", 1));
  EXPECT_TRUE(source->isPlaying());
  ASSERT_TRUE(engine::MethodRegistry::Call(go->GetComponent<PlayNPCSound>(), "StopAnyVoice"));
  EXPECT_FALSE(source->isPlaying());

  Global::set_isSfxOn(false);
  // Index 0 is valid and the source has just been stopped, so the effects setting is the one thing
  // left to keep it silent.
  engine::AnimationEventReceivers::Send(*go, Event("PlaySound", 0));
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace views_test
