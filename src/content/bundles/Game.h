#pragma once
// The art of the downloadable streets. Each street index 0 to 23 has one
// content bundle holding all of its sprites; it is fetched the first time the
// player opens the street, kept as "assetCity<index + 1>" in the persistent
// data folder, read into memory once per run, and its sprites are put onto the
// street's scene objects (those with a SpriteBundle) by sprite name. A
// built-in version per street (Global::bundleVersion) against the saved one
// ("bundleVersion<index>") lets a new build fetch a street again. Game also
// drives the download pop-up's progress bar and label, and the start-up
// screen's overall progress.
//
// Opening a street (the city map runs this on the Game: StartCoroutine(
// game->LoadCityImages(i)), and stops it when the player leaves the pop-up):
//   in memory            the art is applied at once
//   marked downloaded    the file is read, or fetched again when missing
//   otherwise            the pop-up shows; without internet in its
//                        no-internet look until the device is online again
// A fetch reports its progress each frame. A body is kept only when it opens
// as a sound bundle and was written to disk; anything else (an error status,
// a time-out, a truncated or empty body, a failed write) is a failed attempt:
// it is reported to analytics and tried again after 1, 2, 4, then every 8
// real seconds, until it succeeds, the player leaves the pop-up
// (StopLoadingBundle) or the device goes offline. Going offline during a fetch
// ends it and shows the no-internet look; it starts again when the app
// regains focus with the pop-up on screen, or when the street is opened again.
//
// Deliberate choices:
//   - failed fetches are not retried at once without pause, and only a body
//     that is a bundle is written as the street's file, so an error page
//     never becomes the "bundle" that the next run tries to load;
//   - a stored file that does not open is deleted and fetched again instead
//     of leaving the street stuck;
//   - StopLoadingBundle only removes the file of a street not marked
//     downloaded (deleting a finished one would make leaving the pop-up after
//     success cost a second download);
//   - GetBundleToBeUpdated leaves the always-present streets 0, 1 and 6 marked
//     as downloaded (they have no bundle to fetch).
//
// The screens it switches are reached through contracts::CityMapLive (the
// city map's download pop-up) and ContentLinks.h (the main menu's
// asset-downloading screen).
//
// Main thread only. Statics live for the whole run (ResetForTests in tests).

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/bundles/SpriteAsset.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Routine.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Game : public engine::Behaviour {
  TRV_COMPONENT(Game, "Game")
 public:
  static constexpr int kStreetCount = 24;
  // MenuSystem's StateID numbers that matter here.
  static constexpr int kMainMenuStateID = 1;
  static constexpr int kCitySelectionStateID = 2;

  Game();

  // The registered instance, else the first Game found in the loaded scenes
  // (which then becomes it); null when there is none.
  static Game* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());

  // --- Shared by every instance for the whole run ---------------------------------
  static inline std::array<engine::AssetBundlePtr, kStreetCount> myBundle{};
  // The bundle's sprites have been read into spriteDict.
  static inline std::array<bool, kStreetCount> isLoaded{};
  // Every sprite read, in load order (a name may occur twice).
  static inline std::array<std::vector<SpriteAsset>, kStreetCount> spriteAsset{};
  // Sprite by name, the first of a name wins: the lookup that applies art.
  static inline std::array<std::map<std::string, engine::SpritePtr, std::less<>>, kStreetCount> spriteDict{};
  // 0..1 of the running download.
  static inline std::array<float, kStreetCount> downloadProgress{};
  // A download routine runs for that index; two spare entries, as the game has.
  static inline std::array<bool, kStreetCount + 2> isCoroutineRunning{};
  // The saved version of each street's stored bundle (LoadBundleVersions).
  static inline std::array<int, kStreetCount> bundleVersion{};
  // Downloads the start-up screen still waits for; the menu reads it too.
  static inline int downloadCounter = 0;
  // Overall percentage shown by the start-up screen.
  static inline float progressCounter = 0.0f;
  static inline bool makeReturn = false;
  static inline bool isLoadCityImagesRunning = false;
  // Every finished index followed by ",", in order.
  static inline std::string successfullyDownloadedBundleIDOnUpdate;
  // Fetches of each index that failed one after another since it was last
  // opened or fetched; a screen that waits for a street's art gives up on it.
  static inline std::array<int, kStreetCount> failedFetchesInARow{};

  // --- Scene configuration ---------------------------------------------------------
  // Address of each bundle below the endpoint root (AwsConstants::BaseUrl());
  // by default "StreetAssets/Android/assetCity<index + 1>".
  std::array<std::string, kStreetCount> AndroidBundleURL;
  // Absolute addresses, used instead when isDownloadFromCDN is set.
  std::array<std::string, kStreetCount> bundleURL_CDN_Android;
  bool isDownloadFromCDN = false;
  // Addresses of other builds; kept with the scene, not used by this one.
  std::array<std::string, kStreetCount> bundleURL;
  std::array<std::string, kStreetCount> bundleURL_CDN_iOS;
  // Each street's gameplay objects (sprite renderers) and exterior view (UI images).
  std::array<engine::Ref<engine::GameObject>, kStreetCount> gameplayPrefab;
  std::array<engine::Ref<engine::GameObject>, kStreetCount> exteriorPrefab;
  // The download pop-up's bar (a filled image) and label.
  engine::Ref<engine::ui::Image> progressBar;
  engine::Ref<engine::ui::Text> progressText;
  // The start-up screen's bar and label.
  engine::Ref<engine::ui::Image> progressBarAllPatchDownloads;
  engine::Ref<engine::ui::Text> progressTextAllPatchDownloads;

  // --- Per instance ----------------------------------------------------------------------
  // "assetCity1" .. "assetCity24": file and bundle name of index 0 .. 23.
  std::array<std::string, kStreetCount> bundleFileName;
  // The file of each index; empty until the street's first load in the run.
  std::array<std::string, kStreetCount> filePath;
  std::array<engine::Coroutine, kStreetCount> coroutine;
  int currentIndex = 0;
  // Art is applied only while set; screens that rebuild a street set it again.
  bool changeSprite = true;
  engine::Coroutine coroutineOnFocus;

  // --- Opening a street --------------------------------------------------------------
  engine::Routine LoadCityImages(int index);
  // Starts the download routine unless one runs for the index / cancels it.
  void StartLoadingBundle(int index);
  void StopLoadingBundle(int index);
  // The download routine itself (StartLoadingBundle starts it).
  engine::Routine LoadBundle(int index);
  // When a download starts: for a street marked downloaded whose file is
  // missing, the pop-up shows in its internet look.
  void CheckForRedownload(int index);
  // Reads the sprites of the loaded bundle / puts them onto the street's objects.
  engine::Routine ShowImage(int index);
  engine::Routine ChangeSprite(int index);
  // Keeps the sprites read from the street's bundle for lookup by name, the
  // first of a name winning; the street counts as read from then on.
  static void KeepSprites(int index, const std::vector<engine::BundleAsset>& assets);

  // --- Versions --------------------------------------------------------------------------
  static void LoadBundleVersions();
  void SaveBundleVersions(int index);
  // After a profile reset: every built-in version becomes the saved one, so
  // the stored bundles count as current.
  static void SaveBundleVersionAfterReset();
  // LoadBundleVersions; outdated bundles are not counted at start-up (0).
  static int GetNumberOfBundlesToBeUpdated();
  // LoadBundleVersions, then every street whose saved version differs from
  // the built-in one is no longer marked downloaded; returns "".
  std::string GetBundleToBeUpdated();
  void CheckDownloading() { GetBundleToBeUpdated(); }

  // --- Start-up screen and pop-up ----------------------------------------------------
  // Waits until no start-up download is awaited, then hands over to the city map
  // and the main menu's play button.
  engine::Routine DisableLoadingBG();
  // The pop-up's bar (0..1) and its label "<progress>- <percent>%".
  void SetDownloadProgress(float value);
  // The start-up screen's bar and label from the running downloads.
  void CalculateDownloadProgress();

  // The file name and analytics name of an index: "assetCity6", "City_5".
  static std::string BundleFileNameOf(int index);
  // The art slot (bundle index) of a street id: its own below kStreetCount,
  // the last slot for the festival truck (street 24, bundle "assetCity24").
  static int ArtIndexOfStreet(int street) { return street < kStreetCount ? street : kStreetCount - 1; }
  static std::string AnalyticsNameOf(int index);
  // The text key of a street's name for the pop-up's header; "" for none.
  static std::string_view StreetNameKey(int index);
  // The address a fetch of the index uses, trimmed.
  std::string BundleAddress(int index) const;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

  static void ResetForTests();

 private:
  static bool ValidIndex(int index) { return index >= 0 && index < kStreetCount; }
  engine::Routine ResumeDownloadOnFocus();
  void ShowStreetDownloadPopup();
  void ShowNoInternetLook(bool withHeader);
  void ShowOfflineLook(int index, bool withHeader);
  void SwitchPopupToInternetLook();
  bool DownloadPopupShows() const;
  void ResetDownloadProgress(int index);
  void SetStreetHeader(int index);

  // The fetch of each index while it runs, so StopLoadingBundle can abort it.
  std::array<std::shared_ptr<engine::WebRequest>, kStreetCount> requests_;

  static inline engine::Ref<Game> instance_;
};
