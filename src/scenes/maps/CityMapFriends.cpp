#include "scenes/maps/CityMapFriends.h"

#include <string>
#include <string_view>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "scenes/maps/CityMapView.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/social/network/FriendPictures.h"

namespace mapscene {

using namespace viewkit;
using engine::GameObject;
using engine::Vector2;
using social::network::FacebookFriendDisplaySorter;
using social::network::kFriendPlacesPerStreet;
namespace ui = engine::ui;

namespace {

// A pile on the card's left edge, between its name and its stats (its top-left corner from the
// card's: it keeps its place on the shorter cards).
constexpr Vector2 kPileAt{-12, -44};
constexpr float kPictureSide = 44;
// The fanned pictures stand this far apart, their names' plates as wide:
// the names at 18 units read at 12 pixels at the map's smallest scale.
constexpr float kFanStep = 100;
constexpr Vector2 kNamePlate{96, 26};
constexpr int kNameFontSize = 18;
// A place's picture before its friend's comes (the art's name, as the manager knows it).
constexpr std::string_view kDefaultSprite = "Friend_Default";
static_assert(kDefaultSprite == social::network::kFriendPictureDefault);

}  // namespace

FriendPicturesPlaces PlanFriendPictures(const std::vector<StreetButtonView>& streets, engine::Transform* screen) {
  FriendPicturesPlaces places;
  places.screen = screen;
  places.screenIndex = screen->childCount();
  for (const StreetButtonView& street : streets) {
    engine::Transform* card = T(street.root);
    places.cards.emplace_back(card);
    places.cardIndexes.push_back(card->childCount());
  }
  return places;
}

FriendPicturesView BuildFriendPictures(const FriendPicturesPlaces& places) {
  FriendPicturesView v;
  engine::Transform* screen = places.screen.get();
  if (!screen) return v;
  ui::RectTransform* holder = Fill("FriendPictures", screen);
  holder->transform()->SetSiblingIndex(places.screenIndex);
  v.picParent = holder->gameObject();
  auto* sorter = v.picParent->AddComponent<FacebookFriendDisplaySorter>();
  sorter->offset = kFanStep;
  sorter->fannedSortingOrder = kCityMapSortingOrder + 1;
  // The background layer: over the whole map, under the fanned pile.
  ui::Image* layer = Panel("FriendPicturesBackground", T(holder), {0, 0}, {}, palette::kClear);
  layer->rectTransform()->set_anchorMin({0, 0});
  layer->rectTransform()->set_anchorMax({1, 1});
  auto* close = layer->gameObject()->AddComponent<ui::Button>();
  engine::Ref<FacebookFriendDisplaySorter> ref(sorter);
  close->onClick.AddListener([ref] {
    if (FacebookFriendDisplaySorter* s = ref.get()) s->Close();
  });
  layer->gameObject()->SetActive(false);
  sorter->bgImg = layer->gameObject();

  for (size_t k = 0; k < places.cards.size(); ++k) {
    engine::Transform* card = places.cards[k].get();
    if (!card) continue;
    ui::RectTransform* pile = Node("Friends", card, {kPictureSide, kPictureSide}, kPileAt, {0, 1});
    pile->transform()->SetSiblingIndex(places.cardIndexes[k]);
    // Its own canvas lifts a fanned pile over the background layer.
    auto* canvas = pile->gameObject()->AddComponent<ui::Canvas>();
    pile->gameObject()->AddComponent<ui::GraphicRaycaster>();
    sorter->groupCanvas.emplace_back(canvas);
    for (int j = 0; j < kFriendPlacesPerStreet; ++j) {
      const int element = static_cast<int>(k) * kFriendPlacesPerStreet + j;
      ui::Button* picture = PictureButton("FriendPicture_" + std::to_string(element), T(pile),
                                          std::string(kDefaultSprite), {kPictureSide, kPictureSide}, {});
      // The pile's lower pictures lean out from under its first.
      picture->transform()->set_localEulerAngles({0, 0, 5.0f * static_cast<float>(kFriendPlacesPerStreet - 1 - j)});
      picture->onClick.AddListener([ref, element] {
        if (FacebookFriendDisplaySorter* s = ref.get()) s->OnTapFbFriendPicture(element);
      });
      ui::Image* plate =
          Panel("NamePlate", T(picture), kNamePlate, {0, -(kPictureSide + kNamePlate.y) / 2 - 2}, palette::kTrack);
      ui::Text* name = Label("Name", T(plate), kNamePlate, {}, Style(kNameFontSize, palette::kText));
      plate->gameObject()->SetActive(false);
      picture->gameObject()->SetActive(false);
      sorter->fbFriends.emplace_back(picture->gameObject());
      sorter->fbFriendBgLabel.emplace_back(plate->gameObject());
      v.profilePics.push_back(picture->gameObject());
      v.names.push_back(name);
    }
    pile->gameObject()->SetActive(false);
  }
  return v;
}

}  // namespace mapscene
