#pragma once
// The download pop-up of streets and of the new map, as UI objects: a dimmed
// full-screen panel holding a box with the header, the internet look (a bar
// filled from the left and its label) and the no-internet look. The city map
// owns the pop-up and decides its look; this builds the layout it starts
// from, and the one headless screenshots of the download show.
//
//   auto view = StreetDownloadPopup::Build(canvas);
//   game->progressBar = view.progressBar;
//   game->progressText = view.progressText;
//
// The panel starts hidden; the city map shows it (ShowDownloadPopup).

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct StreetDownloadPopup {
  // Size of the box in canvas units; the panel covers its parent.
  static constexpr float kBoxWidth = 360.0f;
  static constexpr float kBoxHeight = 200.0f;
  static constexpr float kBarWidth = 300.0f;
  static constexpr float kBarHeight = 24.0f;
  // Centre of the bar below the box's centre.
  static constexpr float kBarOffsetY = -30.0f;

  static constexpr engine::Color kPanelColor{0.0f, 0.0f, 0.0f, 0.6f};
  static constexpr engine::Color kBoxColor{0.96f, 0.91f, 0.80f, 1.0f};
  static constexpr engine::Color kBarBackColor{0.30f, 0.22f, 0.16f, 1.0f};
  static constexpr engine::Color kBarFillColor{0.27f, 0.74f, 0.29f, 1.0f};
  static constexpr engine::Color kTextColor{0.20f, 0.12f, 0.06f, 1.0f};

  engine::Ref<engine::GameObject> panel;           // the pop-up's panel (parent of popup)
  engine::Ref<engine::GameObject> popup;           // downloadCityPopup
  engine::Ref<engine::ui::Text> header;            // downloadPopupHeader
  engine::Ref<engine::GameObject> internetLook;    // internetDownloadCityPopup
  engine::Ref<engine::GameObject> noInternetLook;  // noInternetDownloadCityPopup
  engine::Ref<engine::ui::Image> progressBar;      // Game::progressBar
  engine::Ref<engine::ui::Text> progressText;      // Game::progressText
  engine::Ref<engine::ui::Text> noInternetText;

  static StreetDownloadPopup Build(engine::ui::Canvas* canvas);
};
