/*
 * Gives the menu scene a view for the starter pack sale: a popup with three pack cards and a
 * floating button in the HUD. The host attaches itself to the sale, which drives it through
 * PersistentPackViews; clicks go back to the sale, looked up anew each time. Popup and button are
 * built on first use, so the host keeps the latest pack list and timer texts and applies them to
 * whatever exists by then.
 */
#include "scenes/persistentpack/PersistentPackScenes.h"

#include "app/localisation/Localization.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/offers/persistentpack/PersistentStarterPackSystem.h"
#include "ui/sidehud/HUDOfferSlotKeeper.h"
#include "ui/sidehud/HUDOfferSlots.h"

namespace persistentpackscene {

namespace {

using namespace viewkit;
namespace ui = engine::ui;
using engine::GameObject;
using offers::persistentpack::PersistentPackCycleData;
using offers::persistentpack::PersistentPackViews;
using offers::persistentpack::PersistentStarterPackSystem;

constexpr int kPopupSortingOrder = 47;
constexpr engine::Vector2 kPanelSize{960, 560};
constexpr engine::Vector2 kCardSize{280, 330};

// Clears the offer stack flag before the purchase starts, so that the sale sees this one as coming
// from the popup. Without a sale the click does nothing.
void Buy(const std::string& sku) {
  if (PersistentStarterPackSystem* sale = PersistentStarterPackSystem::Instance()) {
    sale->callingFromOfferStack = false;
    sale->BuyConsumable(sku);
  }
}

// Parses the display text and prints the number again, so the card shows std::to_string's form and
// not the formatting the text came with.
std::string Plain(const std::string& number) { return std::to_string(offers::persistentpack::Number(number)); }

// The popup's three pack cards, the floating offer button and their texts;
// each part is made the first time it is needed.
class PersistentPackViewHost : public engine::Behaviour, public PersistentPackViews {
  TRV_COMPONENT(PersistentPackViewHost, "PersistentPackViewHost")
 public:
  // Parent of the floating button. While it is empty EnsureButton builds nothing, and a later
  // request to show the button tries again.
  engine::Ref<GameObject> hud;

  // Attaching happens at every enable but detaching only on destruction, so disabling the host
  // does not by itself detach it from the sale.
  void OnEnable() override {
    if (PersistentStarterPackSystem* sale = PersistentStarterPackSystem::Instance()) sale->AttachViews(this);
  }
  void OnDestroy() override {
    if (PersistentStarterPackSystem* sale = PersistentStarterPackSystem::Instance()) sale->DetachViews(this);
  }

  // The list is kept even when there is no popup yet; ShowPopup writes it to the cards once they
  // are built.
  void FillPopup(const std::vector<PersistentPackCycleData>& list) override {
    list_ = list;
    if (popup_) WriteCards();
  }
  // The cards are written before anything is activated, so the popup does not appear with old
  // prices. The canvas needs activating too, as the popup is under it.
  void ShowPopup() override {
    EnsurePopup();
    WriteCards();
    if (GameObject* canvas = canvas_.get()) canvas->SetActive(true);
    if (GameObject* root = popup_.get()) root->SetActive(true);
  }
  // Switches off the popup's root only; the canvas and the cards stay for the next showing.
  void HidePopup() override {
    if (GameObject* root = popup_.get()) root->SetActive(false);
  }
  // Looks at the whole hierarchy, so a popup that is itself active still counts as hidden when its
  // canvas or the host is off.
  bool IsPopupShown() const override { return popup_ && popup_->activeInHierarchy(); }
  void SetPopupTimer(const std::string& text) override {
    popupTimerText_ = text;
    if (popupTimer_) popupTimer_->set_text(text);
  }
  void ShowFloatingButton(bool shown) override {
    if (shown) EnsureButton();
    if (GameObject* b = button_.get()) b->SetActive(shown);
  }
  // The text is stored first, so a countdown that runs before the button exists still gives it the
  // right starting text.
  void SetFloatingTimer(const std::string& text) override {
    buttonTimerText_ = text;
    if (buttonTimer_) buttonTimer_->set_text(text);
  }
  // Before the button is built there is nothing to do: EnsureButton fetches the label's text
  // itself.
  void LocalizeLabels() override {
    if (buttonLabel_) buttonLabel_->set_text(Localization::Get("psp_best_deal"));
  }

 private:
  // The parts of one card that WriteCards fills again with each new list; the rest of the card is
  // fixed once built.
  struct Card {
    engine::Ref<ui::Text> coins, gems, price;
    engine::Ref<ui::Button> buy;
  };

  // Builds once and returns early afterwards. The order of the cards (coins, gems, both) is the
  // order in which WriteCards reads the pack list, so the two must change together.
  void EnsurePopup() {
    if (popup_) return;
    engine::ConstructionScope scope;
    ui::Canvas* canvas = RootCanvas("PersistentPackCanvas", kPopupSortingOrder);
    T(canvas)->SetParent(transform(), false);
    canvas_ = canvas->gameObject();
    Popup p = MakePopup("PersistentPackPopup", T(canvas), kPanelSize);
    popup_ = p.root;
    LocalisedLabel("PersistentPackTitle", T(p.panel), "psp_title", {760, 60}, {0, 235},
                   Style(40, palette::kLink, true));
    // The countdown ticks before the popup is first made: it starts from the last text.
    popupTimer_ = Label("PersistentPackTimer", T(p.panel), {600, 40}, {0, 185}, Style(26), popupTimerText_);
    const char* names[] = {"PersistentPackCoinPack", "PersistentPackGemPack", "PersistentPackComboPack"};
    const char* buttons[] = {"PersistentPackCoinBuyButton", "PersistentPackGemBuyButton", "PersistentPackBuyButton"};
    for (int i = 0; i < 3; ++i) {
      // Cards are centred 310 apart, at -310, 0 and 310. With a width of 280 the outer edges fall
      // at -450 and 450, inside the panel's 480 on either side.
      const float x = (i - 1) * (kCardSize.x + 30);
      ui::Image* card = Panel(names[i], T(p.panel), kCardSize, {x, -40}, palette::kPanelLight);
      if (i == 2)
        Label("BestDeal", T(card), {260, 30}, {0, 145}, Style(22, palette::kOrange, true))
            ->set_text(Localization::Get("psp_best_deal"));
      Card c;
      Picture("CoinIcon", T(card), "Icon_Coin", {56, 56}, {-80, i == 1 ? 200.0f : 80.0f});
      c.coins = Label("Coins", T(card), {170, 44}, {30, 80}, Style(30, palette::kCoin, true));
      // Only the third card shows both currencies, so its gem row drops to 15, below the coin row
      // at 80. The other two have one row, at 80.
      Picture("GemIcon", T(card), "Icon_Gem", {56, 56}, {-80, i == 0 ? 200.0f : (i == 2 ? 15.0f : 80.0f)});
      c.gems = Label("Gems", T(card), {170, 44}, {30, i == 2 ? 15.0f : 80.0f}, Style(30, palette::kGem, true));
      ui::Button* buy = TextButton(buttons[i], T(card), "", {230, 70}, {0, -115}, palette::kGreen, 28);
      // The price has a label of its own on the button, because its text comes from the pack and
      // changes with the list.
      c.price = Label("Price", T(buy), {220, 60}, {}, Style(28, palette::kText, true));
      c.buy = buy;
      // A coin card shows no gems, a gem card no coins.
      if (i == 0) Hidden(c.gems->gameObject());
      if (i == 1) Hidden(c.coins->gameObject());
      cards_.push_back(c);
    }
    // Icons above the hidden amounts of the single-currency cards stay out of sight.
    for (int i = 0; i < 2; ++i) {
      // The icons were not kept in Card, so they are found by name: the card under the panel, then
      // the icon under the card. Renaming either means changing the name here too.
      const char* icon = i == 0 ? "GemIcon" : "CoinIcon";
      if (engine::Transform* card = T(p.panel)->Find(names[i]))
        if (engine::Transform* t = card->Find(icon)) t->gameObject()->SetActive(false);
    }
    ui::Button* close = CloseCross(p.panel);
    close->gameObject()->set_name("PersistentPackCloseButton");
    // The cross asks the sale to close the offer instead of hiding the popup directly. The
    // listener captures nothing, so it does not depend on this host.
    close->onClick.AddListener([] {
      if (PersistentStarterPackSystem* sale = PersistentStarterPackSystem::Instance()) sale->CloseOfferPopup();
    });
  }

  // With fewer than three packs the cards stay as they were; packs after the third are ignored.
  void WriteCards() {
    if (list_.size() < 3 || cards_.size() < 3) return;
    // Coins of the first pack, gems of the second, both of the third.
    cards_[0].coins->set_text(Plain(list_[0].coinDisplay));
    cards_[1].gems->set_text(Plain(list_[1].gemDisplay));
    // The combined pack shows its display texts unchanged, unlike the two single-currency cards.
    cards_[2].coins->set_text(list_[2].coinDisplay);
    cards_[2].gems->set_text(list_[2].gemDisplay);
    for (size_t i = 0; i < 3; ++i) {
      cards_[i].price->set_text(list_[i].price);
      // The cards are rewritten on every fill and every showing. Without this removal the
      // listeners would pile up, and one click would buy several times.
      cards_[i].buy->onClick.RemoveAllListeners();
      // A copy of its own for the listener, since FillPopup may replace the list while the button
      // still exists.
      const std::string sku = list_[i].skuName;
      cards_[i].buy->onClick.AddListener([sku] { Buy(sku); });
    }
  }

  void EnsureButton() {
    if (button_ || !hud) return;
    engine::ConstructionScope scope;
    // In its slot of the HUD's offer row: the picture with its label across its top, the
    // countdown strip under it.
    const HUDOfferPlace place = HUDOfferPlaceOf(HUDOfferSlot::PersistentPack);
    // The slot's height is shared between picture and countdown strip, so the two together fill it
    // exactly.
    const engine::Vector2 face{kHUDOfferSlotSize.x, kHUDOfferSlotSize.y - kHUDOfferTimerHeight};
    ui::Button* b =
        PictureButton("PersistentPackOfferButton", T(hud.get()), "Icon_StarterPack", face, place.at, place.anchor);
    button_ = b->gameObject();
    KeepInHUDOfferSlot(b->gameObject(), HUDOfferSlot::PersistentPack);
    // White on a dark strip: the picture's awning under it is red, on which
    // an orange label did not read.
    Badge("LabelPlate", T(b), {face.x, 18}, {0, (face.y - 18) / 2});
    buttonLabel_ = Label("Label", T(b), {face.x, 18}, {0, (face.y - 18) / 2}, Style(13, palette::kText, true));
    buttonLabel_->set_text(Localization::Get("psp_best_deal"));
    const engine::Vector2 strip{face.x, kHUDOfferTimerHeight};
    // Half the face plus half the strip puts the strip's top on the picture's lower edge. With a
    // face 80 high and a strip of 20, the centre is at -50 and the strip runs from -40 to -60.
    const engine::Vector2 under{0, -(face.y + kHUDOfferTimerHeight) / 2};
    Badge("TimerPlate", T(b), strip, under);
    buttonTimer_ = Label("PersistentPackOfferTimer", T(b), strip, under, Style(14), buttonTimerText_);
    b->onClick.AddListener([] {
      if (PersistentStarterPackSystem* sale = PersistentStarterPackSystem::Instance()) sale->EnableOfferPopup();
    });
  }

  // The last list received, held as a copy; it is empty until the first FillPopup, and WriteCards
  // then leaves the cards alone.
  std::vector<PersistentPackCycleData> list_;
  engine::Ref<GameObject> canvas_, popup_, button_;
  engine::Ref<ui::Text> popupTimer_, buttonTimer_, buttonLabel_;
  std::vector<Card> cards_;
  std::string popupTimerText_, buttonTimerText_;
};

}  // namespace

// Without a host object or a running sale nothing is added, and a sale that starts later gets no
// views from this call. The host becomes a child of hostObject, while the floating button goes
// under menuHUD.
void AddPersistentPackToMenuScene(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* menuHUD) {
  (void)host;
  if (!hostObject || !PersistentStarterPackSystem::Instance()) return;
  // Only the host is made with the scene; the popup and the floating
  // button are built when first shown.
  GameObject* go = GameObject::Create("PersistentPackHost", hostObject->transform());
  auto* views = go->AddComponent<PersistentPackViewHost>();
  views->hud = engine::Ref<GameObject>(menuHUD);
}

}  // namespace persistentpackscene
