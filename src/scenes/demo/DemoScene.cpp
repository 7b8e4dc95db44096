/*
 * Builds the demo scene and holds the behaviour of its two interactive parts. The serve button and
 * a drop on the plate both end in DemoKitchen::Serve, which counts the dish, rewrites the score,
 * triggers the customer's animator and plays a sound. DemoDraggable follows the pointer in world
 * space, tests the drop with a ray and then returns to its starting place. BuildDemo creates the
 * objects and links them, and RegisterDemoScene has to run before the scene can be loaded by name.
 */
#include "scenes/demo/DemoScene.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/MethodRegistry.h"
#include "engine/i18n/RtlText.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace demo {

using namespace engine;

// The reactions are each optional: a reference that is unset or whose object is gone is skipped,
// while the count still rises.
void DemoKitchen::Serve() {
  ++served;
  // Uses the same wording and colour tag as the label's starting text in BuildDemo; change both
  // together.
  if (scoreText) scoreText->set_text("<color=#ffd54a>Served: " + std::to_string(served) + "</color>");
  if (customer) customer->SetTrigger("Served");
  if (sounds) sounds->PlayOneShot(AudioClips::Get("Sound/SFX_AUTOCOOKER_FOOD_SERVE"));
}

// Reached by its registered name from the animation event, not by a direct call in this code.
void DemoKitchen::OnHappy() {
  if (sounds) sounds->PlayOneShot(AudioClips::Get("Sound/SFX_COIN_PICK"));
}

// Taken once, so later drops return to the original place and not to where the last drag began.
void DemoDraggable::Start() { home_ = transform()->position(); }

// Turns the pointer into a world position at the object's own z, so dragging changes only x and y.
// Without a main camera it answers the object's own position, and a drag then leaves the object
// where it is.
Vector3 DemoDraggable::PointerWorld() const {
  Camera* cam = Camera::main();
  if (!cam) return transform()->position();
  Vector3 p = cam->ScreenToWorldPoint({Input::mousePosition().x, Input::mousePosition().y, 20});
  return {p.x, p.y, transform()->position().z};
}

// Keeps the distance between the grabbed point and the object's centre, so the bottle doesn't jump
// under the pointer. Grabbed at x = -2.8 while it stands at -3, the offset is -0.2, and a pointer
// at 1 puts it at 0.8.
void DemoDraggable::OnMouseDown() {
  grabOffset_ = transform()->position() - PointerWorld();
  // Stops a flight home that is still running, without completing it; otherwise the tween and the
  // drag would both set the position.
  DOKill(transform(), false);
}

void DemoDraggable::OnMouseDrag() { transform()->set_position(PointerWorld() + grabOffset_); }

void DemoDraggable::OnMouseUp() {
  // Look straight down the view from the item's own spot, through itself.
  Vector3 at = transform()->position();
  // Starts at z = -5, in front of the bottle at 0 and the plate at 1, and runs towards larger z.
  Ray ray{{at.x, at.y, -5}, Vector3::forward()};
  RaycastHit hit;
  bool onTarget = Physics::Raycast(ray, hit, 40, LayerMask::DefaultRaycastLayers, gameObject()) && hit.collider() &&
                  hit.collider()->gameObject()->name() == targetName;
  if (onTarget && kitchen) kitchen->Serve();
  // Goes home in both cases: almost at once after a serve, as if a new bottle stood there, and in
  // a visible 0.35 second flight after a miss.
  DOMove(transform(), home_, onTarget ? 0.01f : 0.35f).SetEase(Ease::OutBack);
}

namespace {

GameObject* SpriteObject(const std::string& name, const std::string& sprite, Vector3 at, Vector2 size, int order) {
  GameObject* go = GameObject::Create(name);
  go->transform()->set_position(at);
  auto* r = go->AddComponent<SpriteRenderer>();
  r->set_sprite(Sprites::Get(sprite));
  r->set_sortingOrder(order);
  Vector2 native = r->sprite()->size();
  // Scales the sprite to the asked world size whatever its own size is: a 2 x 4 sprite asked to be
  // 1 x 1.6 gets the scale 0.5 x 0.4. A side of zero keeps the scale 1 and avoids a division by
  // zero.
  go->transform()->set_localScale({native.x > 0 ? size.x / native.x : 1, native.y > 0 ? size.y / native.y : 1, 1});
  return go;
}

// Both anchors are the same point, so the size stays fixed and the position is an offset from that
// point of the parent: {0.5, 1} is the middle of the top edge, {1, 0} the lower right corner.
ui::RectTransform* UiNode(const std::string& name, Transform* parent, Vector2 size, Vector2 at, Vector2 anchor) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rt = go->AddComponent<ui::RectTransform>();
  rt->set_anchorMin(anchor);
  rt->set_anchorMax(anchor);
  rt->set_sizeDelta(size);
  rt->set_anchoredPosition(at);
  return rt;
}

ui::Text* Label(const std::string& name, Transform* parent, const std::string& text, Vector2 size, Vector2 at,
                Vector2 anchor, int fontSize, ui::TextAnchor align) {
  auto* t = UiNode(name, parent, size, at, anchor)->gameObject()->AddComponent<ui::Text>();
  t->set_fontSize(fontSize);
  t->set_color(Color::white());
  t->set_alignment(align);
  t->set_text(text);
  return t;
}

// The kitchen is created early because the sauce, the customer, the score and the button are all
// linked to it.
void BuildDemo() {
  GameObject* camGo = GameObject::Create("Main Camera");
  camGo->set_tag("MainCamera");
  camGo->transform()->set_position({0, 0, -10});
  auto* cam = camGo->AddComponent<Camera>();
  // This is half the view's height, so y runs from -5 to 5; the street, 7 high around y = 1.5,
  // ends exactly at the upper edge.
  cam->orthographicSize = 5;
  cam->backgroundColor = {0.36f, 0.55f, 0.72f, 1};

  SpriteObject("Street", "Street_Background", {0, 1.5f, 5}, {16, 7}, -10);
  GameObject* counter = SpriteObject("Counter", "Kitchen_Counter", {0, -3, 2}, {16, 3}, 0);
  (void)counter;

  GameObject* kitchenGo = GameObject::Create("Kitchen");
  auto* kitchen = kitchenGo->AddComponent<DemoKitchen>();
  auto* sounds = kitchenGo->AddComponent<AudioSource>();
  sounds->set_playOnAwake(false);
  kitchen->sounds = sounds;
  // Street music under everything, looping.
  auto* music = kitchenGo->AddComponent<AudioSource>();
  // The music has its own source, so its loop and half volume don't affect the one-shot sounds of
  // the other.
  music->set_clip(AudioClips::Get("Sound/BG_MUSIC_GAMEPLAY"));
  music->set_loop(true);
  music->set_volume(0.5f);
  music->Play();

  // The object's name is what a drop is compared with, so it has to equal
  // DemoDraggable::targetName.
  GameObject* plate = SpriteObject("Plate", "Plate_Empty", {2.5f, -2.6f, 1}, {2.2f, 1.2f}, 5);
  plate->AddComponent<BoxCollider>()->set_size({1, 1, 1});

  GameObject* sauce = SpriteObject("Item_Sauce", "Sauce_Red", {-3, -2.4f, 0}, {1, 1.6f}, 10);
  sauce->AddComponent<BoxCollider>()->set_size({1, 1, 1});
  sauce->AddComponent<DemoDraggable>()->kitchen = kitchen;

  // The animator bounces the customer's root and swaps the body's sprite.
  GameObject* customer = GameObject::Create("Customer");
  customer->transform()->set_position({2.5f, -0.6f, 3});
  GameObject* body = SpriteObject("Body", "Customer_Waiting", {2.5f, 1, 3}, {2.4f, 3.2f}, 2);
  body->transform()->SetParent(customer->transform());
  auto* animator = customer->AddComponent<Animator>();
  animator->set_runtimeAnimatorController(AnimatorControllers::Get("DemoCustomer"));
  kitchen->customer = animator;

  GameObject* coin = SpriteObject("Coin", "Coin_Gold", {-5.5f, 2.8f, 1}, {0.8f, 0.8f}, 6);
  // Moves from 2.8 up to 3.3 and back; -1 repeats it without end.
  DOMoveY(coin->transform(), 3.3f, 0.8f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);

  // The interface layer.
  GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
  GameObject* canvasGo = GameObject::Create("Canvas");
  auto* canvas = canvasGo->AddComponent<ui::Canvas>();
  canvas->set_sortingOrder(10);
  auto* scaler = canvasGo->AddComponent<ui::CanvasScaler>();
  scaler->uiScaleMode = ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1280, 720};
  // Expand enlarges the canvas instead of cropping it. A 1024 x 768 window takes the smaller
  // ratio, 0.8, and gets a canvas of 1280 x 960, so the reference layout still fits.
  scaler->screenMatchMode = ui::CanvasScaler::ScreenMatchMode::Expand;
  canvasGo->AddComponent<ui::GraphicRaycaster>();
  Transform* root = canvasGo->transform();

  auto* banner = UiNode("Banner", root, {560, 120}, {0, -70}, {0.5f, 1})->gameObject()->AddComponent<ui::Image>();
  banner->set_color({0.12f, 0.16f, 0.26f, 0.85f});
  Label("Title", banner->transform(), "Tarvello", {520, 64}, {0, 22}, {0.5f, 0.5f}, 40, ui::TextAnchor::MiddleCenter);
  Label("Welcome", banner->transform(), RtlText::Fix("مرحبا بك في تارفيلو"), {520, 40}, {0, -28}, {0.5f, 0.5f}, 28,
        ui::TextAnchor::MiddleCenter);
  kitchen->scoreText = Label("Score", root, "<color=#ffd54a>Served: 0</color>", {300, 40}, {170, -40}, {0, 1}, 26,
                             ui::TextAnchor::MiddleLeft);
  Label("Hint", root, "Drag the sauce onto the plate", {600, 36}, {0, 40}, {0.5f, 0}, 22, ui::TextAnchor::MiddleCenter);

  ui::RectTransform* buttonRect = UiNode("ServeButton", root, {220, 64}, {-150, 50}, {1, 0});
  auto* buttonImage = buttonRect->gameObject()->AddComponent<ui::Image>();
  buttonImage->set_color({0.95f, 0.55f, 0.2f, 1});
  auto* button = buttonRect->gameObject()->AddComponent<ui::Button>();
  // Holds a Ref and not the bare pointer, so a click after the kitchen is gone does nothing.
  button->onClick.AddListener([kitchenRef = Ref<DemoKitchen>(kitchen)] {
    if (kitchenRef) kitchenRef->Serve();
  });
  Label("Label", buttonRect->transform(), "Serve!", {220, 64}, {}, {0.5f, 0.5f}, 28, ui::TextAnchor::MiddleCenter);
}

}  // namespace

// Only stores the builder; the objects are made when the scene is loaded. The method's string has
// to match the one in the animation event.
void RegisterDemoScene() {
  MethodRegistry::Register<DemoKitchen>("OnHappy", &DemoKitchen::OnHappy);
  SceneManager::RegisterScene(kDemoSceneName, BuildDemo);
}

}  // namespace demo
