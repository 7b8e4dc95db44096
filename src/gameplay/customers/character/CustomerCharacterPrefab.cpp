#include "gameplay/customers/character/CustomerCharacterPrefab.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "app/sound/SoundState.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "gameplay/customers/character/CustomerEmoticonHandler.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/extras/CustomerQuirks.h"
#include "gameplay/customers/handler/CustomerComponents.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "ui/views/CharacterViews.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr std::string_view kPrefabBase = "CustomerCharacter";
constexpr int kBaseOwnChildren = 9;
constexpr int kFestivalOwnChildren = 11;
constexpr std::string_view kEmoticonAnimatorController = "CustomerEmoticon";

// Drawing orders inside the character: the callout items use 3 and 9, so the
// callout background lies below them.
constexpr int kFigureOrder = 0;
constexpr int kFaceOrder = 1;
constexpr int kCalloutOrder = 2;
constexpr int kBarFrameOrder = 2;
constexpr int kBarOrder = 3;
constexpr int kReactionOrder = 10;

// A plain white sprite, so that a bar shows exactly the colour it is given;
// art of that name, once it exists, wins.
engine::SpritePtr SolidSprite(std::string_view name) {
  if (engine::SpritePtr known = engine::Sprites::Find(name)) return known;
  constexpr int kPixels = 8;
  auto image = std::make_shared<engine::Image>(kPixels, kPixels, engine::Rgba{255, 255, 255, 255});
  auto sprite = std::make_shared<engine::Sprite>(std::string(name), image, static_cast<float>(kPixels));
  engine::Sprites::Register(sprite);
  return sprite;
}

GameObject* Part(std::string_view name, engine::Transform* parent, Vector3 at, Vector3 scale = {1, 1, 1}) {
  GameObject* go = GameObject::Create(std::string(name), parent);
  go->transform()->set_localPosition(at);
  go->transform()->set_localScale(scale);
  return go;
}

engine::SpriteRenderer* Art(GameObject* go, engine::SpritePtr sprite, int order) {
  auto* r = go->AddComponent<engine::SpriteRenderer>();
  r->set_sprite(std::move(sprite));
  r->set_sortingOrder(order);
  return r;
}

engine::SpriteRenderer* Art(GameObject* go, std::string_view sprite, int order) {
  return Art(go, engine::Sprites::Get(sprite), order);
}

// Where the body, the callouts and the emoticon bubble lie about the
// character's origin, in world units (a callout's scale is its bubble's
// size): what is built and what CustomerReach tells the screen are one.
constexpr Vector3 kBodySize{1.4f, 2.6f, 1};
constexpr Vector3 kCalloutAt{-1.6f, 0.6f, 0};
constexpr Vector3 kCalloutScale{1.3f, 2.4f, 1};
constexpr Vector3 kDessertCalloutAt{1.6f, 0.9f, 0};
constexpr Vector3 kDessertCalloutScale{1.0f, 1.0f, 1};
constexpr Vector3 kEmoticonAt{0.8f, 1.7f, 0};
constexpr Vector3 kEmoticonScale{0.6f, 0.6f, 1};

GameObject* BuildCustomerCharacter(int ownChildren, bool festival) {
  GameObject* root = GameObject::Create(std::string(kPrefabBase));
  engine::Transform* t = root->transform();
  auto* move = root->AddComponent<MoveCustomer>();
  root->AddComponent<CustomerID>();
  root->AddComponent<CustomerCharacterstics>();
  // Listens for the level's special-customer draw; its slot comes from the
  // name the scene gives the character ("Customer3": slot 2) when it is
  // first shown.
  root->AddComponent<SpecialCustomer>()->moveCustomer = move;
  auto* collider = root->AddComponent<engine::BoxCollider>();
  collider->set_size(kBodySize);

  // 0: the body. The animator's tracks bob the figure while it walks and swap
  // the face (the mood); the figure is one picture throughout.
  GameObject* body = Part("Body", t, {0, 0, 0});
  GameObject* figure = Part("Figure", body->transform(), {0, 0, 0}, kBodySize);
  auto* figureArt = Art(figure, customer_art::kFigure, kFigureOrder);
  GameObject* face = Part("Face", body->transform(), {0, 0.75f, 0}, {0.9f, 0.9f, 1});
  auto* faceArt = Art(face, customer_art::kHappy, kFaceOrder);
  auto* animator = body->AddComponent<engine::Animator>();
  engine::AnimatorControllerPtr controller = engine::AnimatorControllers::Get(kCustomerAnimatorController);
  animator->set_runtimeAnimatorController(controller);
  // The mood animations say the customer's line through the body's own source
  // (their "PlaySound" events).
  auto* voice = body->AddComponent<engine::AudioSource>();
  voice->set_playOnAwake(false);
  body->AddComponent<PlayNPCSound>();

  // 1: the order callout, to the left of the customer, hidden until arrival.
  // Its full scale is the bubble's size in world units.
  GameObject* callout = Part("ItemPlace", t, kCalloutAt, kCalloutScale);
  auto* bubble = Art(callout, customer_art::kCallout, kCalloutOrder);
  GameObject* specialMark = Part("SpecialMark", callout->transform(), {0, 0.42f, 0}, {0.5f, 0.12f, 1});
  Art(specialMark, "QuirkCallout", kCalloutOrder + 1);
  specialMark->SetActive(false);
  callout->SetActive(false);

  // 2: the patience bar beside the callout; its bar's y scale is the patience.
  GameObject* bars = Part("WaitingBar", t, {-0.8f, 0.6f, 0}, {0.22f, 2.0f, 1});
  Art(bars, SolidSprite(customer_art::kBarFrame), kBarFrameOrder)->set_color({0.15f, 0.15f, 0.15f, 1});
  GameObject* bar = Part("Bar", bars->transform(), {0, 0, 0}, {0.7f, 1, 1});
  Art(bar, SolidSprite(customer_art::kBar), kBarOrder);
  GameObject* festivalBar = Part("HeartBar", bars->transform(), {0, 0, 0}, {0.7f, 1, 1});
  Art(festivalBar, SolidSprite(customer_art::kBar), kBarOrder);
  // The festival street drains the second bar; only the bar in use shows.
  (festival ? bar : festivalBar)->SetActive(false);
  bars->SetActive(false);

  // 3: the dessert's own bar.
  GameObject* dessertBars = Part("SpecialItemWaitingBar", t, {1.05f, 1.0f, 0}, {0.16f, 1.2f, 1});
  Art(dessertBars, SolidSprite(customer_art::kBarFrame), kBarFrameOrder)->set_color({0.15f, 0.15f, 0.15f, 1});
  GameObject* dessertBar = Part("SpecialBar", dessertBars->transform(), {0, 0, 0}, {0.7f, 1, 1});
  Art(dessertBar, SolidSprite(customer_art::kBar), kBarOrder);
  dessertBars->SetActive(false);

  // 4: the three slot anchors of the callout. The order builder puts an item
  // at its anchor's own position in the character, so the anchors' parent
  // stays at the character's origin and the anchors sit in the callout. The
  // sandwich street's sandwiches take their slots by the name "Main Item pos".
  // They stand about the middle of the bubble's body, which fills the art's
  // upper 86 % above its tail: about the middle of the whole picture, the
  // third dish lay over the tail. The first slot stays where it stood before,
  // under the bubble's top edge: the tallest first dishes (a bubble-tea glass,
  // a fish-and-chips plate) reach it there.
  GameObject* slots = Part("Item Pos", t, {0, 0, 0});
  const float bodyMiddle = kCalloutAt.y + kCalloutScale.y * (0.5f - 0.44f);
  const float slotY[] = {0.62f, 0.0f, -0.62f};
  for (const char* anchor : {"Item pos", "Main Item pos"})
    for (int n = 0; n < 3; ++n)
      Part(anchor + std::to_string(n + 1), slots->transform(), {-1.65f, bodyMiddle + slotY[n], 0});

  // 5, 6: the dessert callout.
  Part("Special Item Pos", t, kDessertCalloutAt);
  GameObject* dessertBubble = Part("SpecialItemBg", t, kDessertCalloutAt, kDessertCalloutScale);
  Art(dessertBubble, "DessertCallout", kCalloutOrder);
  dessertBubble->SetActive(false);

  // 7: the emoticon bubble.
  GameObject* emoticon = Part("Emoticon", t, kEmoticonAt, kEmoticonScale);
  Art(emoticon, "EmoticonBubble", kReactionOrder);
  auto* emoticonAnim = emoticon->AddComponent<engine::Animator>();
  emoticonAnim->set_runtimeAnimatorController(engine::AnimatorControllers::Get(kEmoticonAnimatorController));
  GameObject* emoticonFace = Part("Face", emoticon->transform(), {0, 0, 0}, {0.7f, 0.7f, 1});
  auto* emoticonArt = Art(emoticonFace, "Emo_Happy", kReactionOrder + 1);
  auto* emoticons = emoticon->AddComponent<CustomerEmoticonHandler>();
  emoticons->emoticonAnim = emoticonAnim;
  emoticons->imgEmoticon = emoticonArt;
  emoticons->emoticonList = {{EmoticonType::Happy, engine::Sprites::Get("Emo_Happy")},
                             {EmoticonType::Sad, engine::Sprites::Get("Emo_Sad")},
                             {EmoticonType::Normal, engine::Sprites::Get("Emo_Normal")},
                             {EmoticonType::Angry, engine::Sprites::Get("Emo_Angry")}};
  emoticon->SetActive(false);

  // 8: reactions over the head.
  GameObject* reactions = Part("Reactions", t, {0, 1.75f, 0});
  GameObject* likeSuperChef = Part("LikeSuperChef", reactions->transform(), {0, 0, 0}, {0.5f, 0.5f, 1});
  Art(likeSuperChef, "LikeHeart", kReactionOrder);
  likeSuperChef->SetActive(false);
  GameObject* likePelbin = Part("LikePelbin", reactions->transform(), {0, 0, 0}, {0.5f, 0.5f, 1});
  Art(likePelbin, "LikeHeart", kReactionOrder);
  likePelbin->SetActive(false);
  GameObject* notes = Part("JukeBox", reactions->transform(), {0.5f, 0.2f, 0}, {0.6f, 0.6f, 1});
  Art(notes, "JukeNotes", kReactionOrder);
  notes->SetActive(false);
  GameObject* specialNotes = Part("SpecialCallOut", reactions->transform(), {-0.5f, 0.2f, 0}, {0.6f, 0.6f, 1});
  Art(specialNotes, "QuirkNotes", kReactionOrder);
  specialNotes->SetActive(false);

  for (int spare = kBaseOwnChildren; spare < ownChildren; ++spare) Part("OwnPart" + std::to_string(spare), t, {});

  move->CustomerPrefab = body;
  move->meshRenderer = figureArt;
  move->faceRenderer = faceArt;
  move->customerAnimator = animator;
  move->CustomerAnimatorController = controller;
  move->itemBG = bubble;
  move->waitingBar = (festival ? festivalBar : bar)->transform();
  move->specialItemWaitingBar = dessertBar->transform();
  move->specialItemBg = dessertBubble;
  move->LikeObjForSuperChef = likeSuperChef;
  move->LikeObjForPelbinEvent = likePelbin;
  move->jukeBoxObj = notes;
  move->specialCallOut = specialNotes;
  move->customerCollider = collider;
  move->itemBGScale = kCalloutScale;
  move->color = {{0.30f, 0.82f, 0.32f, 1}, {1.0f, 0.66f, 0.12f, 1}, {0.90f, 0.20f, 0.18f, 1}};

  root->SetActive(false);
  return root;
}

}  // namespace

std::string CustomerCharacterPrefabName(int street) {
  const int own = CustomerHandler::DefaultChildCountForStreet(street);
  return own <= kBaseOwnChildren ? std::string(kPrefabBase) : std::string(kPrefabBase) + std::to_string(own);
}

engine::Rect CustomerReach() {
  float x0 = -kBodySize.x / 2, x1 = kBodySize.x / 2, y0 = -kBodySize.y / 2, y1 = kBodySize.y / 2;
  for (const auto& [at, size] :
       {std::pair{kCalloutAt, kCalloutScale}, std::pair{kDessertCalloutAt, kDessertCalloutScale},
        std::pair{kEmoticonAt, kEmoticonScale}}) {
    x0 = std::min(x0, at.x - size.x / 2);
    x1 = std::max(x1, at.x + size.x / 2);
    y0 = std::min(y0, at.y - size.y / 2);
    y1 = std::max(y1, at.y + size.y / 2);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void RegisterCustomerCharacterPrefabs() {
  // The mood animations' lines reach the body's PlayNPCSound wherever the
  // characters are made, with or without the views' start-up registration
  // (registering twice keeps the first).
  engine::AnimationEventReceivers::Register<PlayNPCSound, int>("PlaySound", &PlayNPCSound::PlaySound);
  engine::Engine& engine = engine::Engine::Current();
  for (int own : {kBaseOwnChildren, 10, kFestivalOwnChildren}) {
    const std::string name =
        own == kBaseOwnChildren ? std::string(kPrefabBase) : std::string(kPrefabBase) + std::to_string(own);
    if (engine.HasPrefab(name)) continue;
    // Only the festival street's characters have 11 own children.
    engine.RegisterPrefab(name, [own] { return BuildCustomerCharacter(own, own == kFestivalOwnChildren); });
  }
}

engine::GameObject* InstantiateCustomerCharacter(int street, engine::Transform* parent) {
  engine::GameObject* character = engine::Instantiate(CustomerCharacterPrefabName(street), parent);
  // One voice for every customer until the characters have their own: the
  // kitchens thank with lines 4 and 5 when an order is served. The clips are
  // taken for each character, from the audio that plays them now (a template
  // outlives the audio it was built with).
  if (auto* move = character ? character->GetComponent<MoveCustomer>() : nullptr) {
    move->customerVoices.clear();
    for (int line = 0; line < kCustomerVoiceCount; ++line)
      move->customerVoices.push_back(engine::AudioClips::Get(CustomerVoiceClipName(line)));
  }
  return character;
}
