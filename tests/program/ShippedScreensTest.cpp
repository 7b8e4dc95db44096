// The shipped screens as a player meets them: each scene the program ships is
// built headless as the program builds it and run for a few frames, then
//  - every image and sprite renderer in it, shown or hidden, must hold a
//    sprite read from assets/sprites (a sprite without a file is drawn as its
//    name on a flat box, which reads as text where a picture should be);
//    names the screens only swap in while playing (a customer's moods, a
//    level button's states) and those of views made when they first show
//    are asked for by name; the new map's islands
//    hold the names of their art in the new map's content bundle, which puts
//    it on before they show, and those must be pictures of the bundle;
//  - every label, in each of the game's languages, must fit its box.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/localisation/UiLocalize.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "gameplay/customers/character/CustomerCharacterPrefab.h"
#include "platform/android/AndroidPlatform.h"
#include "program/Backends.h"
#include "program/Features.h"
#include "program/Scenes.h"
#include "program/ThrowawayProfile.h"
#include "state/global/Global.h"

namespace shippedscreens {
namespace {

std::string PathOf(engine::GameObject* go) {
  std::string p = go->name();
  for (engine::Transform* t = go->transform()->parent(); t; t = t->parent()) p = t->gameObject()->name() + "/" + p;
  return p;
}

// A picture of the new map's content bundle, as its sources hold it.
bool InTheNewMapBundle(const std::string& name) {
  return std::filesystem::exists(std::filesystem::path(engine::Paths::assetsPath()) /
                                 "content-src/CityMapAssets/Android/V_1.0/newmapasset" / (name + ".png"));
}

class ShippedScreens : public programtest::ThrowawayProfileTest {
 protected:
  ShippedScreens() : ThrowawayProfileTest("shipped-screens") {}

  // Builds each shipped scene as the program does, runs it for a few frames
  // and hands over its roots; `language`, when given, is the player's saved
  // language from the start.
  void ForEachScene(const std::function<void(const char* scene, engine::GameObject* root)>& visit,
                    const std::string& language = {}) {
    engine::Engine engine;
    program::Backends::OpenPreferenceStore(engine);
    program::RegisterFeatures(engine);
    program::RegisterScenes();
    program::ProgramOptions options;
    options.headless = true;
    std::unique_ptr<program::Backends> backends = program::Backends::Choose(options);
    backends->Install(engine);
    platform::InstallDesktopAndroidPlatform(engine);
    if (!language.empty()) {
      Global::set_oldLanguageSelected(language);
      Localization::set_language(language);
    }
    for (const char* scene : {"AgreementScene", "Splash", "MainMenu", "Demo", "City1"}) {
      engine::SceneManager::LoadScene(scene);
      float delta = 0;
      for (int frame = 0; frame < 20 && backends->BeginFrame(delta); ++frame) {
        engine.Step(delta);
        backends->EndFrame();
      }
      for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) visit(scene, root);
    }
    afterScenes();
    engine.Quit();
  }
  std::function<void()> afterScenes = [] {};
};

TEST_F(ShippedScreens, EverySpriteIsAPackagedFile) {
  std::map<std::string, std::string> missing;
  auto note = [&](const engine::SpritePtr& s, engine::GameObject* go) {
    if (s && s->isPlaceholder() && !InTheNewMapBundle(s->name())) missing.emplace(s->name(), PathOf(go));
  };
  afterScenes = [&] {
    for (std::string_view name : {customer_art::kHappy, customer_art::kNoExpression, customer_art::kDisappointed,
                                  customer_art::kAngry, customer_art::kFurious})
      if (!engine::Sprites::Find(name)) missing.emplace(std::string(name), "a customer's mood");
    for (const char* name : {"LevelButton_Closed", "LevelButton_Open", "LevelButton_Cleared"})
      if (!engine::Sprites::Find(name)) missing.emplace(name, "a level button's state");
    // Pictures of views made when they first show: the store's no-ads card,
    // the free pack's done tick, the server offer's HUD icon, the mini
    // store's coin and gem packs.
    for (const char* name : {"Icon_NoAds", "Icon_Tick", "OfferIcon", "Icon_Coin", "Icon_Gem"})
      if (!engine::Sprites::Find(name)) missing.emplace(name, "a view made when it first shows");
  };
  ForEachScene([&](const char*, engine::GameObject* root) {
    for (engine::ui::Image* image : root->GetComponentsInChildren<engine::ui::Image>(true))
      note(image->sprite(), image->gameObject());
    for (engine::SpriteRenderer* r : root->GetComponentsInChildren<engine::SpriteRenderer>(true))
      note(r->sprite(), r->gameObject());
  });
  std::string list;
  for (const auto& [name, where] : missing) list += "\n  " + name + "  (" + where + ")";
  EXPECT_TRUE(missing.empty()) << missing.size() << " sprites have no file in assets/sprites:" << list;
}

// Every label of the shipped screens, in each of the game's languages, fits
// its box: shrunk as far as its best fit allows, broken only between words.
class ShippedTexts : public ShippedScreens, public testing::WithParamInterface<const char*> {};

TEST_P(ShippedTexts, FitTheirBoxes) {
  std::map<std::string, std::string> overflowing;
  int checked = 0;
  ForEachScene(
      [&](const char* scene, engine::GameObject* root) {
        const std::vector<engine::ui::Text*> labels = root->GetComponentsInChildren<engine::ui::Text>(true);
        // A label that has not been shown yet still holds no text: it gets
        // its key's, as it will when it shows, and the layout (labels sized
        // to their text among them) follows.
        for (engine::ui::Text* label : labels)
          if (auto* localize = label->GetComponent<UiLocalize>(); localize && !localize->key.empty()) {
            const std::string text = localize->formatNLocalize ? Localization::LocalizeAndReplaceVal(localize->key)
                                                               : Localization::Get(localize->key);
            label->set_text(Localization::IsArabicSelected() ? Localization::ArabicForLabel(text, false) : text);
          }
        engine::ui::UiModule::UpdateLayout();
        for (engine::ui::Text* label : labels) {
          if (label->text().empty()) continue;
          // A label sized to its text grows with it once shown; hidden, its box is stale.
          if (const auto* fitter = label->GetComponent<engine::ui::ContentSizeFitter>();
              fitter && fitter->horizontalFit() != engine::ui::ContentSizeFitter::FitMode::Unconstrained &&
              !label->gameObject()->activeInHierarchy())
            continue;
          ++checked;
          if (!label->ComputeLayout().overflowed) continue;
          const engine::Rect r = label->rectTransform()->rect();
          overflowing.emplace(std::string(scene) + ": " + PathOf(label->gameObject()),
                              "\"" + label->text() + "\" in " + std::to_string(static_cast<int>(r.width)) + " x " +
                                  std::to_string(static_cast<int>(r.height)));
        }
      },
      GetParam());
  EXPECT_GT(checked, 150) << "the scenes' labels were not all built";
  std::string list;
  for (const auto& [where, what] : overflowing) list += "\n  " + where + "  " + what;
  EXPECT_TRUE(overflowing.empty()) << overflowing.size() << " labels do not fit in " << GetParam() << ":" << list;
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedTexts,
                         testing::Values("English", "Chinese", "German", "Spanish", "French", "Indonesian", "Italian",
                                         "Japanese", "Korean", "Portuguese", "Russian", "Arabic", "Hindi"),
                         [](const testing::TestParamInfo<const char*>& language) {
                           return std::string(language.param);
                         });

}  // namespace
}  // namespace shippedscreens
