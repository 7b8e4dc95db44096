#pragma once
// The announcement popup: the manager of the scene that builds the popup from
// the bundle's template and opens and closes it, the handler on the popup's
// root that fills it when it opens, the two top views (generic and street)
// and the three parts of the generic one, and the analytics reports.
//
// The popup is built once: a later bundle load reuses it when the template is
// the same and replaces it when the record names another one, so no hidden
// copies pile up. Its buttons open https addresses only; any other address
// is refused with a log line and the button just closes the popup. The close
// button and the back key (OnBack) always close it.

#include <optional>
#include <string>
#include <string_view>

#include "core/singletons/GameSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "services/notifications/announcements/AnnouncementRecords.h"

namespace notifications::announcements {

struct AnnouncementPopupAnalyticsActions {
  static constexpr const char* Shown = "announcement_shown";
  static constexpr const char* CtaDone = "cta_done";
  static constexpr const char* CloseButtonClicked = "close_button_clicked";
};

class AnnouncementPopupAnalyticsTracker {
 public:
  AnnouncementPopupAnalyticsTracker() = delete;
  static void TrackShown(const std::optional<AnnouncementInfo>& info);
  static void TrackCtaDone(const std::optional<AnnouncementInfo>& info);
  static void TrackCloseButtonClicked(const std::optional<AnnouncementInfo>& info);
  // Nothing for no announcement or an empty action. The pop-up id is saveId
  // ("unknown" when empty), its name titleKey (the id when empty).
  static void Track(const std::optional<AnnouncementInfo>& info, std::string_view action);
};

// Opens an https address with the platform's opener; any other is refused
// with a log line. True when handed on.
bool OpenAnnouncementAddress(const std::string& url);

class IAnnouncementView {
 public:
  virtual ~IAnnouncementView() = default;
  virtual void InitView(const std::optional<AnnouncementInfo>& info) = 0;
  virtual void DisablePopup() = 0;
};

class AnnouncementImageView : public engine::Behaviour, public IAnnouncementView {
  TRV_COMPONENT(AnnouncementImageView, "AnnouncementImageView")
 public:
  engine::Ref<engine::ui::Image> mainImg;
  void InitView(const std::optional<AnnouncementInfo>& info) override;
  void DisablePopup() override;
};

class AnnouncementDescView : public engine::Behaviour, public IAnnouncementView {
  TRV_COMPONENT(AnnouncementDescView, "AnnouncementDescView")
 public:
  engine::Ref<engine::ui::Text> descTxt;
  void InitView(const std::optional<AnnouncementInfo>& info) override;
  void DisablePopup() override;
};

class AnnouncementImageNDescView : public engine::Behaviour, public IAnnouncementView {
  TRV_COMPONENT(AnnouncementImageNDescView, "AnnouncementImageNDescView")
 public:
  engine::Ref<engine::ui::Text> descTxt;
  engine::Ref<engine::ui::Image> mainImg;
  void InitView(const std::optional<AnnouncementInfo>& info) override;
  void DisablePopup() override;
};

class AnnouncementUiView : public engine::Behaviour, public IAnnouncementView {
 public:
  engine::Ref<engine::ui::Button> closeBtn;
  engine::Ref<engine::ui::Button> ctaBtn;
  engine::Ref<engine::ui::Text> ctaTxt;
  engine::Ref<engine::ui::Button> ctaBtn2;
  engine::Ref<engine::ui::Text> ctaTxt2;
  engine::Ref<engine::ui::Text> titleText;
  std::optional<AnnouncementInfo> info;
  bool suppressCloseButtonAnalytics = false;

  void OnEnable() override;
  void OnDisable() override;
  void InitView(const std::optional<AnnouncementInfo>& info) override;
  virtual void SetCtaText(const std::string& key);
  virtual void SetCtaText2(const std::string& key);
  virtual void SetTitleText(const std::string& key);
  virtual void OnBack();
  void DisablePopup() override;
  virtual void OnTapCTA();
  virtual void OnTapCTA2();
  // The report and the close of a call to action, for a binding in the template.
  void CloseAfterCta();

 protected:
  AnnouncementUiView() = default;
  AnnouncementUiView(const AnnouncementUiView&) = default;

 private:
  void TapCta(const std::string& url, std::string_view label, std::string_view urlLabel);
};

class AnnouncementGenericUIView : public AnnouncementUiView {
  TRV_COMPONENT(AnnouncementGenericUIView, "AnnouncementGenericUIView")
 public:
  engine::Ref<AnnouncementDescView> announcementDescView;
  engine::Ref<AnnouncementImageNDescView> announcementImageNDescView;
  engine::Ref<AnnouncementImageView> announcementImageView;

  // The part that shows a display type (announcementTypes); null for the
  // street type and for a type this build does not know.
  IAnnouncementView* ViewFor(AnnouncemnentType type) const;

  void InitView(const std::optional<AnnouncementInfo>& info) override;
  void OnBack() override;
  void DisablePopup() override;
};

class AnnouncementStreetUIView : public AnnouncementUiView {
  TRV_COMPONENT(AnnouncementStreetUIView, "AnnouncementStreetUIView")
 public:
  engine::Ref<engine::ui::Image> mainStreetImg;
  engine::Ref<engine::ui::Image> subStreetImg;
  engine::Ref<engine::ui::Image> titleImage_1;
  engine::Ref<engine::ui::Image> titleImage_2;
  engine::Ref<engine::ui::Text> descriptionTxt;

  void OnEnable() override;
  void OnDisable() override;
  void InitView(const std::optional<AnnouncementInfo>& info) override;
  virtual void SetDescText(const std::string& key);
  void OnTapCTA() override;
  void OnTapCTA2() override;
};

class AnnouncementUIHandler : public engine::Behaviour {
  TRV_COMPONENT(AnnouncementUIHandler, "AnnouncementUIHandler")
 public:
  engine::Ref<engine::ui::Canvas> myCanvas;
  engine::Ref<AnnouncementStreetUIView> streetView;
  engine::Ref<AnnouncementGenericUIView> genericView;

  void OnEnable() override;
  // Fills the view of the announcement due; none leaves the template as it is.
  void SetAnnouncement();
  void DisablePopup();
};

class AnnouncementUiManager : public Singleton<AnnouncementUiManager> {
  TRV_COMPONENT(AnnouncementUiManager, "AnnouncementUiManager")
 public:
  engine::Ref<AnnouncementUIHandler> announcementObj;

  // Builds the popup from the current record's template of the loaded
  // bundle, hidden; reuses the popup already built from that template.
  void LoadAnnouncementPopup();
  void EnablePopup();
  // Closes the open popup; false when none is open.
  bool OnBack();
  void DisablePopup() { OnBack(); }

  // How many popups have been built in this scene (the first and any
  // replacement).
  int popupsBuilt() const { return popupsBuilt_; }

 private:
  std::string templateName_;
  int popupsBuilt_ = 0;
};

// A localised text, shaped for Arabic.
std::string AnnouncementText(const std::string& key);

}  // namespace notifications::announcements
