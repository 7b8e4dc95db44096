/*
 * Fetches, stores and shows the art of the streets, one bundle per street index. LoadCityImages is
 * the way in: it shows a bundle already in memory or goes through StartLoadingBundle to
 * LoadBundle, which opens the stored file or downloads it; ShowImage then reads the sprites and
 * ChangeSprite puts them on the prefabs. The per-street arrays share one index, and
 * Global::citiesDownloaded decides whether a file on disk is used or deleted as a leftover. A
 * version mismatch clears that flag, which forces a new download.
 */
#include "content/bundles/Game.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "content/bundles/BundleFetch.h"
#include "content/bundles/ContentLinks.h"
#include "content/bundles/SpriteBundle.h"
#include "content/paths/AwsConstants.h"
#include "contracts/CityMapLive.h"
#include "contracts/Contract.h"
#include "contracts/MainMenu.h"
#include "contracts/ScreenHost.h"
#include "contracts/TextTable.h"
#include "contracts/events/Festival.h"
#include "core/registry/DependencyResolver.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MissingLookup.h"
#include "engine/i18n/RtlText.h"
#include "engine/render/Renderer.h"
#include "engine/storage/FileSystem.h"
#include "state/global/Global.h"

using content_bundles::IsOnline;

namespace {

constexpr std::string_view kBundleVersionKey = "bundleVersion";
// The reset of all saved data clears one saved version per street, by the
// streets' count it can read.
static_assert(Game::kStreetCount == Global::totalNumberOfCities);

// The header keys of the street names by index; 6 has none.
constexpr std::array<std::string_view, Game::kStreetCount> kStreetNameKeys = {"pastaStreet",
                                                                              "pizzaStreet",
                                                                              "texMexStreet",
                                                                              "bakerStreet",
                                                                              "sandwichStreet",
                                                                              "orientalStreet",
                                                                              "",
                                                                              "breakfastStreet",
                                                                              "waffleStreet",
                                                                              "icecreamStreet",
                                                                              "bubbleteaStreet",
                                                                              "fishAndChipsStreet",
                                                                              "bratwurststreet",
                                                                              "tapasStreet",
                                                                              "spaceStreet",
                                                                              "ramenStreet",
                                                                              "tacoStreet",
                                                                              "tandoorStreet",
                                                                              "brazilStreet",
                                                                              "popcornStreet",
                                                                              "donutStreet",
                                                                              "city22Street",
                                                                              "city23Street",
                                                                              "caribbeanStreet"};

// The streets whose art ships with the game (always downloaded, no bundle).
bool IsPackagedStreet(int index) { return index == 0 || index == 1 || index == 6; }

// The festival street asks for its art with a city id above the career streets.
constexpr int kLastCareerCityID = 23;

contracts::CityMapLive& CityMap() { return contracts::Get<contracts::CityMapLive>(); }

int CurrentStateID() { return contracts::Get<contracts::ScreenHost>().currentStateID(); }

std::string Localize(const std::string& key) { return contracts::Get<contracts::TextTable>().Get(key); }

bool IsArabic() { return Global::oldLanguageSelected() == "Arabic"; }

// Arabic texts are shaped for the left-to-right painter, and a label laid out
// from the left is laid out from the right.
void SetShapedText(engine::ui::Text* label, std::string text) {
  if (!label) return;
  if (IsArabic()) {
    text = engine::ArabicFixer::Fix(text);
    // Once flipped, the label no longer matches MiddleLeft, so repeated calls leave it on the
    // right.
    if (label->alignment() == engine::ui::TextAnchor::MiddleLeft)
      label->set_alignment(engine::ui::TextAnchor::MiddleRight);
  }
  label->set_text(std::move(text));
}

std::string ProgressLabel(int percent) { return Localize("progress") + "- " + std::to_string(percent) + "%"; }

void SetActive(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

bool Shows(const engine::GameObject* go) { return go && go->activeInHierarchy(); }

// An index outside the saved list counts as not downloaded, so a list shorter than the street
// count is not read past its end.
bool CityDownloaded(int index) {
  return index >= 0 && static_cast<size_t>(index) < Global::citiesDownloaded.size() && Global::citiesDownloaded[index];
}

void DisableFestivalStore() { contracts::Get<contracts::Festival>().set_DisableStore(true); }

std::string Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return std::string(text);
}

}  // namespace

Game::Game() {
  // File names count from one: index 0 gives "assetCity1", while the analytics name of the same
  // street is "City_0".
  for (int i = 0; i < kStreetCount; ++i) {
    bundleFileName[i] = BundleFileNameOf(i);
    AndroidBundleURL[i] = "StreetAssets/Android/" + bundleFileName[i];
  }
}

std::string Game::BundleFileNameOf(int index) { return "assetCity" + std::to_string(index + 1); }
std::string Game::AnalyticsNameOf(int index) { return "City_" + std::to_string(index); }

std::string_view Game::StreetNameKey(int index) { return ValidIndex(index) ? kStreetNameKeys[index] : ""; }

Game* Game::instance(const engine::SourceLocation& caller) {
  // Looked up on demand, so a caller that runs before Awake can still get the object.
  if (!instance_) instance_ = engine::FindObjectOfType<Game>();
  return engine::NoteIfMissing<Game>(instance_.get(), "Game::instance", caller);
}

void Game::Awake() {
  // A second Game removes itself and leaves the first registered. The comparison with this is
  // needed because instance() may have registered this very object before its Awake ran.
  if (instance_ && instance_.get() != this) {
    engine::Destroy(this);
    return;
  }
  instance_ = this;
}

void Game::OnDestroy() {
  // The check keeps a duplicate destroyed by Awake from unregistering the instance that stays.
  if (instance_.get() == this) instance_ = nullptr;
}

void Game::OnApplicationQuit() { instance_ = nullptr; }

void Game::ResetForTests() {
  myBundle = {};
  isLoaded = {};
  spriteAsset = {};
  spriteDict = {};
  downloadProgress = {};
  isCoroutineRunning = {};
  bundleVersion = {};
  downloadCounter = 0;
  progressCounter = 0.0f;
  makeReturn = false;
  isLoadCityImagesRunning = false;
  successfullyDownloadedBundleIDOnUpdate.clear();
  failedFetchesInARow = {};
  instance_ = nullptr;
}

// --- Opening a street ----------------------------------------------------------------------

engine::Routine Game::LoadCityImages(int index) {
  if (!ValidIndex(index)) {
    engine::Log::Error("There is no street bundle " + std::to_string(index));
    co_return;
  }
  changeSprite = true;
  isLoadCityImagesRunning = true;
  failedFetchesInARow[index] = 0;
  // Art already in memory needs neither the connection nor the disk.
  if (myBundle[index] && myBundle[index]->isLoaded()) {
    StartCoroutine(ShowImage(index));
  } else {
    // A street marked downloaded can be opened from disk without a connection, so only the others
    // wait here until the device is online.
    if (CityDownloaded(index)) {
      co_yield nullptr;
    } else {
      if (Global::cityID > kLastCareerCityID) DisableFestivalStore();
      if (!IsOnline()) {
        ShowNoInternetLook(false);
        makeReturn = true;
      }
      const std::function<bool()> online = [] { return IsOnline(); };
      co_yield engine::WaitUntil(online);
      co_yield engine::WaitForSecondsRealtime(0.1f);
    }
    if (!CityDownloaded(index)) ShowStreetDownloadPopup();
    if (CityDownloaded(index) || IsOnline()) StartLoadingBundle(index);
  }
  if (CurrentStateID() == kCitySelectionStateID) SetStreetHeader(index);
}

void Game::StartLoadingBundle(int index) {
  // A street whose routine is running is left alone. This also holds during the pause between
  // retries: a repeated call neither shortens it nor starts a second fetch.
  if (!ValidIndex(index) || isCoroutineRunning[index]) return;
  StopLoadingBundle(index);
  coroutine[index] = StartCoroutine(LoadBundle(index));
}

void Game::StopLoadingBundle(int index) {
  if (!ValidIndex(index)) return;
  // A finished street keeps its file; only what an unfinished fetch may have
  // left goes.
  if (!filePath[index].empty() && !CityDownloaded(index) && engine::File::Exists(filePath[index]))
    engine::File::Delete(filePath[index]);
  isCoroutineRunning[index] = false;
  if (requests_[index]) {
    // Once the routine is stopped nothing polls this request any more, so the transfer is ended
    // here.
    requests_[index]->Abort();
    requests_[index] = nullptr;
  }
  StopCoroutine(coroutine[index]);
  ResetDownloadProgress(index);
}

// Each pass tries the stored file first, then a download; a failed download leads to a pause and
// another pass, and only a connection lost during a transfer ends the routine early. The index
// must be valid, which StartLoadingBundle checks.
engine::Routine Game::LoadBundle(int index) {
  using namespace content_bundles;
  currentIndex = index;
  isCoroutineRunning[index] = true;
  int failedAttempts = 0;
  failedFetchesInARow[index] = 0;
  for (;;) {
    LoadBundleVersions();
    filePath[index] = PersistentFile(bundleFileName[index]);
    const std::string path = filePath[index];
    // A file of a street that is not marked downloaded is a leftover.
    if (!CityDownloaded(index) && engine::File::Exists(path)) engine::File::Delete(path);
    // After the deletion above, a file found here belongs to a street marked downloaded and can be
    // opened without a fetch. If the game is closed after the file is written but before the flag
    // is saved, the next run deletes the file and downloads it again.
    if (engine::File::Exists(path)) {
      engine::BundleLoadResult stored = engine::AssetBundle::OpenFile(path);
      if (stored) {
        myBundle[index] = stored.bundle;
        break;
      }
      engine::Log::Warning("The stored bundle " + path + " does not open (" + stored.message +
                           "); it is fetched again");
      // The deletion also lets CheckForRedownload see a downloaded street without a file, which is
      // its condition for showing the pop-up.
      engine::File::Delete(path);
    }

    std::string error;
    const std::string url = BundleAddress(index);
    std::string why;
    std::shared_ptr<engine::WebRequest> request;
    // A refused name or address is treated like a failed transfer: no request is made, and the
    // common failure path below reports the error and waits.
    if (path.empty()) {
      error = "The bundle file name " + bundleFileName[index] + " is refused";
    } else if (!IsAllowedBundleAddress(url, &why)) {
      error = "The bundle address \"" + url + "\" is refused: " + why;
    } else {
      engine::Log::Info("Trying to download Assetbundle from link :" + url);
      request = engine::WebRequest::Get(url);
      request->set_bounds(engine::WebRequest::kContentBundle);
      try {
        request->SendWebRequest();
      } catch (const std::exception& e) {
        // An exception while sending becomes an ordinary failed attempt; dropping the request
        // skips the polling loop.
        error = e.what();
        request = nullptr;
      }
    }
    if (request) {
      // Kept in the array so that StopLoadingBundle can abort the transfer from outside this
      // routine.
      requests_[index] = request;
      CheckForRedownload(index);
      while (!request->isDone()) {
        if (IsOnline()) {
          if (progressBar) {
            if (contracts::CityMapLive& map = CityMap(); Shows(map.noInternetDownloadCityPopup())) {
              SetActive(map.noInternetDownloadCityPopup(), false);
              SetActive(map.internetDownloadCityPopup(), true);
            }
            // The bar is written first and read back, so the street's share of the total is the
            // value the bar holds.
            SetDownloadProgress(request->downloadProgress());
            downloadProgress[index] = progressBar->fillAmount();
          }
        } else {
          // The look is chosen first, then StopLoadingBundle clears the running mark, so a later
          // StartLoadingBundle, such as the one after the game regains focus, can begin again.
          ShowOfflineLook(index, false);
          StopLoadingBundle(index);
          co_return;
        }
        co_yield nullptr;
      }
      requests_[index] = nullptr;
      FetchedBundle fetched = CheckFetchedBundle(*request);
      if (fetched.ok()) {
        // The write is awaited across frames, and the bundle is taken only once the file is in
        // place; a fetched street is therefore not marked downloaded without its copy on disk.
        engine::Task<bool> write = WriteBundleFile(path, std::move(fetched.bytes));
        while (!write.IsCompleted()) co_yield nullptr;
        bool written = false;
        try {
          written = write.Result();
        } catch (const std::exception& e) {
          engine::Log::Warning(e.what());
        }
        if (written) {
          myBundle[index] = fetched.bundle;
        } else {
          error = "The bundle could not be written to " + path;
        }
      } else {
        error = fetched.error;
      }
    }

    if (error.empty()) {
      failedFetchesInARow[index] = 0;
      --downloadCounter;
      // The saved version moves only after the new copy is written. Until then it still differs
      // from the catalogue's, and the street keeps counting as outdated.
      if (static_cast<size_t>(index) < Global::bundleVersion.size() &&
          bundleVersion[index] != Global::bundleVersion[index]) {
        bundleVersion[index] = Global::bundleVersion[index];
        SaveBundleVersions(index);
      }
      successfullyDownloadedBundleIDOnUpdate += std::to_string(index) + ",";
      if (DownloadPopupShows()) SwitchPopupToInternetLook();
      ReportBundleStatus(AnalyticsNameOf(index), true, "");
      break;
    }

    engine::Log::Error("asset downloading error!");
    engine::Log::Warning(error);
    // Unlike a drop during the transfer, this only changes the screen: the routine goes on to the
    // pause and tries again.
    if (!IsOnline()) ShowOfflineLook(index, true);
    ReportBundleStatus(AnalyticsNameOf(index), false, error);
    // The game stopped and restarted the download at once; the next attempt
    // waits longer with every failure in a row instead.
    ResetDownloadProgress(index);
    ++failedAttempts;
    // The count covers this run of the routine only. One failure gives a wait of 1 second, two
    // give 2, three give 4, and from the fourth on it stays at 8.
    failedFetchesInARow[index] = failedAttempts;
    co_yield engine::WaitForSecondsRealtime(RetryDelaySeconds(failedAttempts));
  }

  if (!myBundle[index]) co_return;
  isLoadCityImagesRunning = false;
  makeReturn = false;
  // Saved right after the bundle is open, because LoadBundle deletes the file of a street that
  // lacks this flag.
  if (static_cast<size_t>(index) < Global::citiesDownloaded.size()) Global::citiesDownloaded[index] = true;
  Global::SaveCityDetails();
  StartCoroutine(ShowImage(index));
}

// Brings up the pop-up for a street that counts as downloaded but has no file any more. filePath
// must be filled before the call, as LoadBundle does at the start of each pass.
void Game::CheckForRedownload(int index) {
  if (Global::cityID > kLastCareerCityID) DisableFestivalStore();
  if (!ValidIndex(index)) return;
  if (CityDownloaded(index) && !engine::File::Exists(filePath[index])) {
    ShowStreetDownloadPopup();
    SetActive(CityMap().noInternetDownloadCityPopup(), false);
  }
}

engine::Routine Game::ShowImage(int index) {
  if (!ValidIndex(index)) co_return;
  if (Global::cityID >= 20) co_yield nullptr;
  // Sprites are read from the bundle once; a later visit goes straight to applying them.
  if (isLoaded[index]) {
    StartCoroutine(ChangeSprite(index));
    co_return;
  }
  const std::function<bool()> bundleLoaded = [index] { return myBundle[index] && myBundle[index]->isLoaded(); };
  co_yield engine::WaitUntil(bundleLoaded);
  std::shared_ptr<engine::AssetBundleRequest> request =
      myBundle[index]->LoadAllAssetsAsync(engine::BundleEntryKind::Sprite);
  co_yield request;
  // Another reader of the same street may have finished meanwhile.
  if (!isLoaded[index]) KeepSprites(index, request->allAssets());
  StartCoroutine(ChangeSprite(index));
}

void Game::KeepSprites(int index, const std::vector<engine::BundleAsset>& assets) {
  if (!ValidIndex(index)) return;
  for (const engine::BundleAsset& asset : assets) {
    if (!asset.sprite) continue;
    // The list keeps every sprite in order, repeats included, while the dictionary keeps the first
    // of each name: two sprites called "door" give two list entries and one lookup entry, the
    // earlier one.
    spriteAsset[index].emplace_back(asset.name, asset.sprite);
    spriteDict[index].try_emplace(asset.name, asset.sprite);
  }
  // Set even when the bundle held no sprites, so an empty one is not read again.
  isLoaded[index] = true;
}

engine::Routine Game::ChangeSprite(int index) {
  if (!ValidIndex(index)) co_return;
  // LoadCityImages raises this flag; a call made while it is down leaves the prefabs untouched.
  if (changeSprite) {
    const auto& sprites = spriteDict[index];
    if (engine::GameObject* exterior = exteriorPrefab[index].get()) {
      for (SpriteBundle* marked : exterior->GetComponentsInChildren<SpriteBundle>(true)) {
        auto found = sprites.find(marked->spriteName);
        // A marked object whose name the bundle lacks keeps the sprite it has.
        if (found == sprites.end()) continue;
        if (auto* image = marked->GetComponent<engine::ui::Image>()) image->set_sprite(found->second);
      }
    }
    // The same lookup as for the exterior, but here the sprite goes to a SpriteRenderer instead of
    // a user interface Image.
    if (engine::GameObject* gameplay = gameplayPrefab[index].get()) {
      for (SpriteBundle* marked : gameplay->GetComponentsInChildren<SpriteBundle>(true)) {
        auto found = sprites.find(marked->spriteName);
        if (found == sprites.end()) continue;
        if (auto* renderer = marked->GetComponent<engine::SpriteRenderer>()) renderer->set_sprite(found->second);
      }
    }
  }
  co_yield engine::WaitForEndOfFrame{};
  // Lowered only after the frame ends, so another ChangeSprite that starts within the same frame
  // still applies its sprites.
  changeSprite = false;
}

// --- Versions ------------------------------------------------------------------------------------

void Game::LoadBundleVersions() {
  for (int i = 0; i < kStreetCount; ++i)
    bundleVersion[i] = Global::CatalogueKey(Global::IndexedKey(kBundleVersionKey, i)).GetInt(0);
}

void Game::SaveBundleVersions(int index) {
  if (!ValidIndex(index)) return;
  Global::CatalogueKey(Global::IndexedKey(kBundleVersionKey, index)).SetInt(bundleVersion[index]);
}

// Records the catalogue's versions as the saved ones, so the comparison in GetBundleToBeUpdated
// finds no difference afterwards. The count is the shorter of both lists, which keeps either from
// being read past its end.
void Game::SaveBundleVersionAfterReset() {
  const int count = std::min<int>(kStreetCount, static_cast<int>(Global::bundleVersion.size()));
  for (int i = 0; i < count; ++i)
    Global::CatalogueKey(Global::IndexedKey(kBundleVersionKey, i)).SetInt(Global::bundleVersion[i]);
  LoadBundleVersions();
}

int Game::GetNumberOfBundlesToBeUpdated() {
  LoadBundleVersions();
  return 0;
}

// What matters here is the effect on citiesDownloaded: a saved version 2 against a catalogue
// version 3 clears the street's flag, and the next LoadBundle then deletes the old file and
// fetches the new one. Packaged streets are skipped, having no bundle to compare.
std::string Game::GetBundleToBeUpdated() {
  LoadBundleVersions();
  const int count = std::min({kStreetCount, static_cast<int>(Global::bundleVersion.size()),
                              static_cast<int>(Global::citiesDownloaded.size())});
  for (int i = 0; i < count; ++i)
    if (!IsPackagedStreet(i) && bundleVersion[i] != Global::bundleVersion[i]) Global::citiesDownloaded[i] = false;
  return "";
}

// --- Start-up screen and pop-up --------------------------------------------------------------

engine::Routine Game::DisableLoadingBG() {
  // LoadBundle lowers the counter after each successful download, so the start-up screen stays
  // until it drops to zero; a counter below zero passes as well.
  const std::function<bool()> downloadsDone = [] { return downloadCounter < 1; };
  co_yield engine::WaitUntil(downloadsDone);
  contracts::MainMenu& menu = contracts::Get<contracts::MainMenu>();
  SetActive(menu.assetDownloadingScreen(), false);
  CityMap().SetCurrentCityMapScreen(true, false);
  engine::AudioListener::set_pause(false);
  menu.OnClickPlayButton(false);
}

void Game::SetDownloadProgress(float value) {
  if (progressBar) progressBar->set_fillAmount(value);
  // Without a bar the value is clamped here, so the label stays between 0 and 100. The cast drops
  // decimals: 0.456 is shown as 45%.
  const float fill = progressBar ? progressBar->fillAmount() : std::clamp(value, 0.0f, 1.0f);
  SetShapedText(progressText.get(), ProgressLabel(static_cast<int>(fill * 100.0f)));
}

void Game::CalculateDownloadProgress() {
  const int count = Global::noOfAssetBundleNeedsToBeUpdated;
  // Avoids a division by zero when nothing needs an update. With 2 bundles to update at 0.5 and
  // 0.25, the sum 0.75 gives a fill of 0.375 and a label of 37%.
  if (count == 0) return;
  float sum = 0.0f;
  for (float p : downloadProgress) sum += p;
  progressCounter = sum * 100.0f / static_cast<float>(count);
  if (progressBarAllPatchDownloads) progressBarAllPatchDownloads->set_fillAmount(sum / static_cast<float>(count));
  SetShapedText(progressTextAllPatchDownloads.get(), ProgressLabel(static_cast<int>(progressCounter)));
}

std::string Game::BundleAddress(int index) const {
  if (!ValidIndex(index)) return {};
  // Blanks around a configured address are cut because IsAllowedBundleAddress refuses an address
  // that contains one.
  if (isDownloadFromCDN) return Trimmed(bundleURL_CDN_Android[index]);
  return Corvane::Tarvello::AWS::AwsConstants::BaseUrl() + Trimmed(AndroidBundleURL[index]);
}

void Game::Update() {
  if (CurrentStateID() == kMainMenuStateID) CalculateDownloadProgress();
}

void Game::OnApplicationFocus(bool focused) {
  if (!focused) return;
  // Replaces a resume that is still waiting, so switching away and back quickly leaves a single
  // one pending.
  StopCoroutine(coroutineOnFocus);
  coroutineOnFocus = {};
  auto newMap = DependencyResolver::Resolve<NewMapDownloadStatus>();
  // The new map's download has the pop-up in use, so no street is resumed meanwhile.
  if (newMap && newMap->IsDownloadingNewMapExpansion()) return;
  coroutineOnFocus = StartCoroutine(ResumeDownloadOnFocus());
}

engine::Routine Game::ResumeDownloadOnFocus() {
  co_yield engine::WaitForSecondsRealtime(1.0f);
  // Checked after the pause, so the connection and the screen are judged as they are then, not as
  // they were when focus returned.
  if (IsOnline() && CurrentStateID() == kCitySelectionStateID && DownloadPopupShows()) {
    SwitchPopupToInternetLook();
    // currentIndex is the street LoadBundle last began with; if its routine is still running, this
    // call does nothing.
    StartLoadingBundle(currentIndex);
  }
}

void Game::ShowStreetDownloadPopup() {
  contracts::CityMapLive& map = CityMap();
  map.SortDownloadPopupOnTop();
  map.SetCurrentCityMapScreen(false, false);
  map.OnDownloadCityLoadCityName();
  map.ShowDownloadPopup();
  SetDownloadProgress(0.0f);
}

void Game::ShowNoInternetLook(bool withHeader) {
  contracts::CityMapLive& map = CityMap();
  if (withHeader) map.OnDownloadCityLoadCityName();
  map.ShowNoInternetPopup();
  map.HideDownloadProgress();
}

// Chooses between two screens. A street not yet downloaded gets the city map's no-internet pop-up;
// one marked downloaded, whose file has to be fetched again, gets the main menu's downloading
// screen in its offline form.
void Game::ShowOfflineLook(int index, bool withHeader) {
  if (!CityDownloaded(index)) {
    ShowNoInternetLook(withHeader);
    return;
  }
  contracts::MainMenu& menu = contracts::Get<contracts::MainMenu>();
  SetActive(menu.assetDownloadingScreen(), true);
  SetActive(menu.assetDownloadingScreenWithInternet(), false);
  SetActive(menu.assetDownloadingScreenNoInternet(), true);
  CityMap().SetCurrentCityMapScreen(false, false);
}

void Game::SwitchPopupToInternetLook() {
  contracts::CityMapLive& map = CityMap();
  SetActive(map.noInternetDownloadCityPopup(), false);
  SetActive(map.internetDownloadCityPopup(), true);
  SetDownloadProgress(0.0f);
}

bool Game::DownloadPopupShows() const { return Shows(CityMap().downloadCityPopup()); }

// Does not check the index itself, so callers must pass a valid one. The visible bar is shared by
// all streets and goes back to zero too.
void Game::ResetDownloadProgress(int index) {
  downloadProgress[index] = 0.0f;
  SetDownloadProgress(0.0f);
}

void Game::SetStreetHeader(int index) {
  const std::string_view key = StreetNameKey(index);
  // A street without a key, such as index 6, leaves the header's text as it was.
  if (key.empty()) return;
  if (engine::ui::Text* header = CityMap().downloadPopupHeader()) SetShapedText(header, Localize(std::string(key)));
}
