#pragma once
// An event bundle's download popup, shown while the event's HUD icon brings
// the bundle in: the progress while it downloads, the no-connection panel
// when the network is missing, and closed by itself once the bundle is in
// (also when it was in already as the popup opened), so its close callback
// (the icon's: open the event) runs. A fetch that brought nothing leaves it
// open on its no-connection panel. Its close button stops the download and
// opens nothing after it.
//
// Each event derives its popup from this over its own popup base (whose
// back key it keeps) and says where its bundle is, whether it is in and the
// "downloading" word in its own texts.

#include <string>

#include "app/menusystem/MenuSystem.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "events/bundles/EventBundleHandler.h"
#include "events/kit/EventView.h"

namespace events::kit {

template <class View>
class EventDownloadPopup : public View {
 public:
  engine::Ref<engine::ui::Text> progressText;
  engine::Ref<engine::GameObject> downloadPanel;
  engine::Ref<engine::GameObject> noInternetPanel;

  void OnEnable() override {
    View::OnEnable();
    ShowPanel(true);
    SetProgress(0.0f);
    View::EnableMenuHud(false);
    events::bundles::EventBundleHandler* bundle = EventBundle();
    if (!bundle) return;
    bundle->progress.Add(engine::Delegate<float>::Bind(this, &EventDownloadPopup::SetProgress));
    bundle->onDone.Add(engine::Delegate<>::Bind(this, &EventDownloadPopup::OnDone));
    bundle->showDownloadPanel = [self = engine::Ref<EventDownloadPopup>(this)] {
      if (self) self->ShowPanel(true);
    };
    bundle->showNoInternetPanel = [self = engine::Ref<EventDownloadPopup>(this)] {
      if (self) self->ShowPanel(false);
    };
    // The bundle may be in already (a copy on the device opened by the same
    // tap, before this popup listened): the popup closes on the next frame.
    if (BundleLoaded()) this->StartCoroutine(CloseWhenIn());
  }

  void OnDisable() override {
    View::OnDisable();
    View::EnableMenuHud(true);
    events::bundles::EventBundleHandler* bundle = EventBundle();
    if (!bundle) return;
    bundle->progress.Remove(engine::Delegate<float>::Bind(this, &EventDownloadPopup::SetProgress));
    bundle->onDone.Remove(engine::Delegate<>::Bind(this, &EventDownloadPopup::OnDone));
    bundle->showDownloadPanel = nullptr;
    bundle->showNoInternetPanel = nullptr;
  }

  void OnCloseButtonTap() {
    if (MenuSystem::isBackDisabled) return;
    View::PlayTap();
    if (events::bundles::EventBundleHandler* bundle = EventBundle()) bundle->StopDownload();
    // Closed by hand: nothing opens after it.
    this->onClosePopUp = nullptr;
    this->OnBack();
  }

  void SetProgress(float value) {
    if (engine::ui::Text* text = progressText.get())
      text->set_text(events::bundles::DownloadProgressText(DownloadingText(), value));
  }

  void OnDone() {
    if (!this->IsGameobjectActive()) return;
    if (BundleLoaded())
      this->OnBack();
    else
      ShowPanel(false);
  }

 protected:
  // The event's bundle; none while the event is not served.
  virtual events::bundles::EventBundleHandler* EventBundle() const = 0;
  virtual bool BundleLoaded() const = 0;
  // The word the progress follows, in the event's texts.
  virtual std::string DownloadingText() const = 0;

 private:
  void ShowPanel(bool downloading) {
    if (engine::GameObject* panel = downloadPanel.get()) panel->SetActive(downloading);
    if (engine::GameObject* panel = noInternetPanel.get()) panel->SetActive(!downloading);
  }

  engine::Routine CloseWhenIn() {
    co_yield nullptr;
    OnDone();
  }
};

}  // namespace events::kit
