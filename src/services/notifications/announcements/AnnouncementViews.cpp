/*
 * Builds the announcement popup from the bundle's template, fills it with the announcement that is
 * due and handles its buttons. The scene's manager keeps one copy; when its root is enabled, the
 * root handler picks an announcement, marks it shown and passes it to the street view or the
 * generic one, which turns on the part for the display type. Taps on the close and action buttons
 * both end in the manager's OnBack, which hides the views and then the root. The copy survives
 * closing, so every step that shows something needs its counterpart on hiding.
 */
#include "services/notifications/announcements/AnnouncementViews.h"

#include <cctype>

#include "app/localisation/Localization.h"
#include "app/sound/SoundManager.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/system/Application.h"
#include "services/notifications/announcements/AnnouncementHandlers.h"
#include "state/global/Global.h"

namespace notifications::announcements {

namespace {

constexpr const char* kViewTag = "[AnnouncementPopup]";

const char* AnnouncementOkOrNull(bool ok) { return ok ? "ok" : "NULL"; }

template <class T>
std::string AnnouncementNameOrNull(const engine::Ref<T>& ref) {
  return ref ? ref->gameObject()->name() : std::string("null");
}

// Without a bundle handler the image is given a null sprite, so a picture from an earlier
// announcement does not stay in a reused popup.
void SetAnnouncementImage(const engine::Ref<engine::ui::Image>& image, const std::string& name) {
  if (!image) return;
  std::shared_ptr<AnnouncementBundleHandler> bundles = AnnouncementBundleHandler::Resolve();
  image->set_sprite(bundles ? bundles->GetSprite(name) : nullptr);
}

void SetAnnouncementLabel(const engine::Ref<engine::ui::Text>& label, const std::string& key) {
  if (label) label->set_text(AnnouncementText(key));
}

void ShowAnnouncementPart(engine::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}

bool IsAnnouncementHttpsAddress(const std::string& url) {
  constexpr std::string_view scheme = "https://";
  if (url.size() <= scheme.size()) return false;
  for (size_t i = 0; i < scheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
  return true;
}

}  // namespace

std::string AnnouncementText(const std::string& key) {
  // An empty key skips the lookup and gives empty text, so a label without a key is cleared
  // instead of keeping its old words.
  if (key.empty()) return {};
  const std::string text = Localization::Get(key);
  if (Localization::IsArabicSelected()) return Localization::ArabicForLabel(text, false);
  return text;
}

bool OpenAnnouncementAddress(const std::string& url) {
  if (!IsAnnouncementHttpsAddress(url)) {
    engine::Log::Warning(std::string(kViewTag) + " Refused to open \"" + url + "\": only https addresses are opened");
    return false;
  }
  return engine::Application::OpenURL(url);
}

// --- analytics ---------------------------------------------------------------------------------------

void AnnouncementPopupAnalyticsTracker::TrackShown(const std::optional<AnnouncementInfo>& info) {
  Track(info, AnnouncementPopupAnalyticsActions::Shown);
}
void AnnouncementPopupAnalyticsTracker::TrackCtaDone(const std::optional<AnnouncementInfo>& info) {
  Track(info, AnnouncementPopupAnalyticsActions::CtaDone);
}
void AnnouncementPopupAnalyticsTracker::TrackCloseButtonClicked(const std::optional<AnnouncementInfo>& info) {
  Track(info, AnnouncementPopupAnalyticsActions::CloseButtonClicked);
}

void AnnouncementPopupAnalyticsTracker::Track(const std::optional<AnnouncementInfo>& info, std::string_view action) {
  // Without an announcement nothing is sent and the shared button field keeps its value.
  if (!info || action.empty()) return;
  // The id falls back to "unknown" and the name falls back to the id. With saveId "a7" and no
  // titleKey both are "a7"; with neither, both are "unknown".
  const std::string id = info->saveId.empty() ? std::string("unknown") : info->saveId;
  const std::string name = info->titleKey.empty() ? id : info->titleKey;
  // The action is not among the event's arguments; it travels in this global, so it has to be set
  // before the send.
  Global::ui_button_click = std::string(action);
  contracts::Get<contracts::Analytics>().SendFirebaseEvent(contracts::AnalyticsEventName::n_ui_button_click, 0, 0, {},
                                                           {}, id, name);
}

// --- the generic view's parts ----------------------------------------------------------------------

void AnnouncementImageView::InitView(const std::optional<AnnouncementInfo>& info) {
  if (!info) return;
  SetAnnouncementImage(mainImg, info->mainImageName);
  // Turned on last, once the content is in place. Nothing here turns off the sibling parts;
  // AnnouncementGenericUIView::DisablePopup does that on closing.
  gameObject()->SetActive(true);
}
void AnnouncementImageView::DisablePopup() { gameObject()->SetActive(false); }

void AnnouncementDescView::InitView(const std::optional<AnnouncementInfo>& info) {
  if (!info) return;
  SetAnnouncementLabel(descTxt, info->descriptionKey);
  gameObject()->SetActive(true);
}
void AnnouncementDescView::DisablePopup() { gameObject()->SetActive(false); }

void AnnouncementImageNDescView::InitView(const std::optional<AnnouncementInfo>& info) {
  if (!info) return;
  SetAnnouncementImage(mainImg, info->mainImageName);
  SetAnnouncementLabel(descTxt, info->descriptionKey);
  gameObject()->SetActive(true);
}
void AnnouncementImageNDescView::DisablePopup() { gameObject()->SetActive(false); }

// --- the top views -----------------------------------------------------------------------------------

void AnnouncementUiView::OnEnable() {
  engine::Log::Info(std::string(kViewTag) + "[OnEnable] view=" + gameObject()->name() +
                    ", ctaBtn=" + AnnouncementNameOrNull(ctaBtn) + ", ctaBtn2=" + AnnouncementNameOrNull(ctaBtn2));
  // Added on every enable and removed in OnDisable with the same object and method pairs, so a
  // popup that is closed and reopened does not pile up listeners. A button added here needs its
  // removal there.
  if (closeBtn) closeBtn->onClick.AddListener(engine::Delegate<>::Bind(this, &AnnouncementUiView::OnBack));
  if (ctaBtn) ctaBtn->onClick.AddListener(engine::Delegate<>::Bind(this, &AnnouncementUiView::OnTapCTA));
  if (ctaBtn2) ctaBtn2->onClick.AddListener(engine::Delegate<>::Bind(this, &AnnouncementUiView::OnTapCTA2));
}

void AnnouncementUiView::OnDisable() {
  engine::Log::Info(std::string(kViewTag) + "[OnDisable] view=" + gameObject()->name() +
                    ", ctaBtn=" + AnnouncementNameOrNull(ctaBtn));
  if (closeBtn) closeBtn->onClick.RemoveListener(engine::Delegate<>::Bind(this, &AnnouncementUiView::OnBack));
  if (ctaBtn) ctaBtn->onClick.RemoveListener(engine::Delegate<>::Bind(this, &AnnouncementUiView::OnTapCTA));
  if (ctaBtn2) ctaBtn2->onClick.RemoveListener(engine::Delegate<>::Bind(this, &AnnouncementUiView::OnTapCTA2));
}

void AnnouncementUiView::InitView(const std::optional<AnnouncementInfo>& shown) {
  engine::Log::Info(std::string(kViewTag) + "[InitView] view=" + gameObject()->name() +
                    ", info=" + AnnouncementOkOrNull(shown.has_value()));
  if (!shown) return;
  // Kept for later: the button handlers and the close analytics read this copy long after the call
  // has returned. A call without an announcement returns above and leaves the earlier copy in
  // place.
  info = shown;
  SetCtaText(info->ctaKey);
  SetTitleText(info->titleKey);
  // A buttonCount of 1, the record's default, hides the second button, as do 0 and negative
  // values.
  const bool second = info->buttonCount > 1;
  if (ctaBtn2) {
    ShowAnnouncementPart(ctaBtn2.get(), second);
    SetCtaText2(info->ctaKey_2);
  }
  // The label is switched apart from its button, since a template may set either reference without
  // the other.
  if (ctaTxt2) ShowAnnouncementPart(ctaTxt2.get(), second);
  gameObject()->SetActive(true);
  AnnouncementPopupAnalyticsTracker::TrackShown(info);
}

void AnnouncementUiView::SetCtaText(const std::string& key) { SetAnnouncementLabel(ctaTxt, key); }
void AnnouncementUiView::SetCtaText2(const std::string& key) { SetAnnouncementLabel(ctaTxt2, key); }
void AnnouncementUiView::SetTitleText(const std::string& key) { SetAnnouncementLabel(titleText, key); }

void AnnouncementUiView::OnBack() {
  // The flag silences one close only. CloseAfterCta sets it just before calling this, and it is
  // cleared here so that the next close by the player is counted again.
  if (!suppressCloseButtonAnalytics) AnnouncementPopupAnalyticsTracker::TrackCloseButtonClicked(info);
  suppressCloseButtonAnalytics = false;
  // The call comes back to this view through the root handler's DisablePopup, so the view is
  // normally inactive by the time it returns.
  AnnouncementUiManager::Instance()->OnBack();
}

void AnnouncementUiView::DisablePopup() { gameObject()->SetActive(false); }

void AnnouncementUiView::TapCta(const std::string& url, std::string_view label, std::string_view urlLabel) {
  engine::Log::Info(std::string(kViewTag) + "[" + std::string(label) + "] view=" + gameObject()->name() +
                    ", info=" + AnnouncementOkOrNull(info.has_value()) + ", " + std::string(urlLabel) + "=" +
                    (url.empty() ? std::string("(empty)") : url));
  // Opening the address is optional, closing is not: with an empty or refused address the popup
  // still closes and the tap is still tracked as done.
  if (info && !url.empty()) OpenAnnouncementAddress(url);
  CloseAfterCta();
}

void AnnouncementUiView::OnTapCTA() { TapCta(info ? info->urlToRedirect : std::string(), "OnTapCTA", "urlToRedirect"); }

void AnnouncementUiView::OnTapCTA2() {
  TapCta(info ? info->urlToRedirect_2 : std::string(), "OnTapCTA2", "urlToRedirect_2");
}

void AnnouncementUiView::CloseAfterCta() {
  AnnouncementPopupAnalyticsTracker::TrackCtaDone(info);
  // Must come before OnBack, which reads the flag; otherwise one tap on an action button would be
  // reported both as done and as a close.
  suppressCloseButtonAnalytics = true;
  OnBack();
}

IAnnouncementView* AnnouncementGenericUIView::ViewFor(AnnouncemnentType type) const {
  switch (type) {
    case AnnouncemnentType::DescOnly:
      return announcementDescView.get();
    case AnnouncemnentType::ImageOnly:
      return announcementImageView.get();
    case AnnouncemnentType::ImageNDecs:
      return announcementImageNDescView.get();
    // Street has a view of its own and no part here. It gives null, as does a value outside the
    // enum, and InitView then shows only the title and buttons.
    case AnnouncemnentType::Street:
      break;
  }
  return nullptr;
}

void AnnouncementGenericUIView::InitView(const std::optional<AnnouncementInfo>& shown) {
  // The base stores the announcement, fills the title and buttons and tracks the show; the part
  // adds only the image or description.
  AnnouncementUiView::InitView(shown);
  if (!shown) return;
  if (IAnnouncementView* part = ViewFor(shown->displayType)) part->InitView(shown);
}

void AnnouncementGenericUIView::OnBack() { AnnouncementUiView::OnBack(); }

void AnnouncementGenericUIView::DisablePopup() {
  // All three parts are hidden, whichever was in use, because InitView turns one on and never
  // turns the others off. Without this, an image announcement followed by a text one would show
  // both. The casts give the list a single element type, and a null part stays null.
  for (IAnnouncementView* part : {static_cast<IAnnouncementView*>(announcementDescView.get()),
                                  static_cast<IAnnouncementView*>(announcementImageView.get()),
                                  static_cast<IAnnouncementView*>(announcementImageNDescView.get())})
    if (part) part->DisablePopup();
  AnnouncementUiView::DisablePopup();
}

void AnnouncementStreetUIView::OnEnable() { AnnouncementUiView::OnEnable(); }
void AnnouncementStreetUIView::OnDisable() { AnnouncementUiView::OnDisable(); }

void AnnouncementStreetUIView::InitView(const std::optional<AnnouncementInfo>& shown) {
  AnnouncementUiView::InitView(shown);
  if (!shown) return;
  // These images and the description are set after the base call. A name the bundle does not hold
  // gives a null sprite.
  SetAnnouncementImage(mainStreetImg, shown->mainImageName);
  SetAnnouncementImage(subStreetImg, shown->subImageName);
  SetAnnouncementImage(titleImage_1, shown->titleImageName1);
  SetAnnouncementImage(titleImage_2, shown->titleImageName2);
  SetDescText(shown->descriptionKey);
}

void AnnouncementStreetUIView::SetDescText(const std::string& key) { SetAnnouncementLabel(descriptionTxt, key); }
void AnnouncementStreetUIView::OnTapCTA() { AnnouncementUiView::OnTapCTA(); }
void AnnouncementStreetUIView::OnTapCTA2() { AnnouncementUiView::OnTapCTA2(); }

// --- the popup's root --------------------------------------------------------------------------------

void AnnouncementUIHandler::OnEnable() {
  // The canvas is looked up once and kept, while the camera is assigned on every enable, because
  // the main camera can differ between openings.
  if (!myCanvas) myCanvas = gameObject()->GetComponent<engine::ui::Canvas>();
  if (myCanvas) myCanvas->set_worldCamera(engine::Camera::main());
  SetAnnouncement();
}

void AnnouncementUIHandler::SetAnnouncement() {
  std::shared_ptr<AnnouncementManager> manager = AnnouncementManager::Resolve();
  // Chosen afresh on each enable, so what appears is what is due at that moment, not what was due
  // when the popup was built or queued.
  std::optional<AnnouncementInfo> info = manager ? manager->GetAvaiableAnnouncementData() : std::nullopt;
  engine::Log::Info(std::string(kViewTag) + "[SetAnnouncement] data=" + AnnouncementOkOrNull(info.has_value()) +
                    ", displayType=" + (info ? std::to_string(static_cast<int>(info->displayType)) : std::string()));
  if (!info) return;
  // The manager cannot be null here, since info has a value only when it came from one. Marking
  // comes after choosing because the choice applies the repeat rule: a Once announcement marked
  // first would no longer qualify.
  manager->SetAnnouncementAsShown(*info);
  if (info->displayType == AnnouncemnentType::Street) {
    engine::Log::Info(std::string(kViewTag) + "[SetAnnouncement] calling streetView.InitView");
    // The other view is switched off because the template carries both and may have either one
    // active.
    if (genericView) genericView->gameObject()->SetActive(false);
    if (streetView) streetView->InitView(info);
  } else {
    engine::Log::Info(std::string(kViewTag) + "[SetAnnouncement] calling genericView.InitView");
    if (streetView) streetView->gameObject()->SetActive(false);
    if (genericView) genericView->InitView(info);
  }
}

void AnnouncementUIHandler::DisablePopup() {
  if (streetView) streetView->DisablePopup();
  if (genericView) genericView->DisablePopup();
}

// --- the scene's manager -----------------------------------------------------------------------------

void AnnouncementUiManager::LoadAnnouncementPopup() {
  std::shared_ptr<AnnouncementBundleHandler> bundles = AnnouncementBundleHandler::Resolve();
  if (!bundles || !bundles->IsBundleLoaded()) return;
  std::shared_ptr<AnnouncementManager> manager = AnnouncementManager::Resolve();
  const std::string name = manager ? manager->AnnouncementFirebaseData().mainPrefabName : std::string();
  // The template's name decides reuse. A second load with the same mainPrefabName keeps the
  // existing copy, and a changed name builds a new one.
  if (announcementObj && templateName_ == name) {
    engine::Log::Info(std::string(kViewTag) + " The popup built from \"" + name + "\" is reused");
    return;
  }
  engine::GameObject* prefab = bundles->GetPrefab(name);
  if (!prefab) {
    engine::Log::Warning(std::string(kViewTag) + " The bundle holds no template \"" + name + "\"; no popup");
    return;
  }
  engine::GameObject* copy = engine::Instantiate(prefab);
  auto* handler = copy ? copy->GetComponent<AnnouncementUIHandler>() : nullptr;
  // Only a template with the root handler on its top object is accepted. The rejected copy is
  // destroyed so it does not linger in the scene, and an earlier popup stays in use, since it is
  // replaced only further down.
  if (!handler) {
    engine::Log::Warning(std::string(kViewTag) + " The template \"" + name + "\" is no announcement popup");
    if (copy) engine::Destroy(copy);
    return;
  }
  copy->SetActive(false);
  copy->set_name("AnnouncementPopup");
  // A replaced popup goes, so only one copy waits in the queue.
  if (announcementObj) engine::Destroy(announcementObj->gameObject());
  // The handler and its template name change together, and only after every check has passed, so
  // the reuse test above compares against the popup actually held.
  announcementObj = handler;
  templateName_ = name;
  ++popupsBuilt_;
}

void AnnouncementUiManager::EnablePopup() {
  if (announcementObj) announcementObj->gameObject()->SetActive(true);
}

// Returns true only when a popup was open and has been closed. A repeated call finds the root
// inactive and returns false, with no second tap sound.
bool AnnouncementUiManager::OnBack() {
  if (!announcementObj || !announcementObj->gameObject()->activeSelf()) return false;
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
  // The views are hidden before the root so that their own active flags are off too. The next
  // opening then starts with no old view showing, and InitView turns on the one it needs.
  announcementObj->DisablePopup();
  announcementObj->gameObject()->SetActive(false);
  return true;
}

}  // namespace notifications::announcements
