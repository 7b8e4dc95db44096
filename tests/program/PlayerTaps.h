#pragma once
// A player's hands on the program running in this process: frames of the
// program's frame time, the buttons the screen shows uncovered, a touch at
// the middle of one of them, and a screenshot at a desktop's and a phone's
// shape with those buttons still reachable. Mixed into a program test:
//   class MyTest : public programtest::WithPlayerTaps<programtest::ProgramWithBackendTest>
// (a binary that includes it links tarvello_autoplay).

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "autoplay/Journey.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "program/HeadlessProgram.h"
#include "support/StreetShots.h"

namespace programtest {

template <class Base>
class WithPlayerTaps : public Base {
 protected:
  using Base::Base;

  void Frames(int n) {
    for (int i = 0; i < n; ++i) this->engine_.Step(kFrame);
  }
  // What the screen shows to tap under that name, uncovered and on the
  // screen; null when there is none. Valid until the next call.
  static const autoplay::Tappable* Find(const std::string& name) {
    static std::vector<autoplay::Tappable> shown;
    shown = autoplay::VisibleTappables();
    for (const autoplay::Tappable& t : shown)
      if (t.object && t.object->name() == name) return &t;
    return nullptr;
  }
  // A player's tap: the button must be on the screen and uncovered.
  void Tap(const std::string& name) {
    const autoplay::Tappable* t = Find(name);
    ASSERT_TRUE(t) << name << " cannot be tapped";
    const engine::Vector2 at = t->screen.center();
    engine::InputFeed::PointerMove(at);
    engine::InputFeed::PointerDown(at);
    Frames(1);
    engine::InputFeed::PointerUp(at);
    Frames(1);
  }
  // The city map's own first popups, which the queue opens over the map in
  // their turn (Zuze's introduction, the announcement, the persistent
  // pack), closed as a player does: under load the back end's answers come
  // later and so do they, so a wait for something on the map closes them.
  void CloseTheMapsFirstPopups() {
    const engine::GameObject* zuze = engine::GameObject::Find("ZuzePopup");
    if (zuze && zuze->activeInHierarchy() && Find("OkButton")) Tap("OkButton");
    if (Find("AnnouncementCloseButton")) Tap("AnnouncementCloseButton");
    if (Find("PersistentPackCloseButton")) Tap("PersistentPackCloseButton");
  }
  // The screen at 1280x720 and at 600x800, each with the buttons reachable,
  // then back at 1280x720.
  void ShootBothSizes(streetshots::Shots& shots, const std::string& name, const std::vector<const char*>& buttons) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{600, 800}}) {
      engine::Screen::SetSize(width, height);
      Frames(2);
      for (const char* button : buttons)
        EXPECT_TRUE(Find(button)) << button << " is covered or off the screen at " << width << "x" << height;
      shots.Shoot(name + "-" + std::to_string(width) + "x" + std::to_string(height));
    }
    engine::Screen::SetSize(1280, 720);
    Frames(2);
  }
};

}  // namespace programtest
