#pragma once
// What the screen host (MenuSystem) answers for the layers above it, installed
// as engine services while it is the live host. A caller looks the link up at
// the moment of the call and skips the call when there is none; a missing
// link answers as noted on it.

// The scene's screen host (MenuSystem.instance): the ends of the cloud
// curtain's animations.
class AnimEventsHostLink {
 public:
  virtual ~AnimEventsHostLink() = default;
  // Starts the transition routine that loads the next scene.
  virtual void StartStateTransition() = 0;
  // Hides cloudObject and its parent.
  virtual void HideCloud() = 0;
};

// The screen host's online test (MenuSystem). Without the link the session
// service asks the device's reachability and counts the player as online.
class SessionMenuSystemLink {
 public:
  virtual ~SessionMenuSystemLink() = default;
  // MenuSystem.CheckInternetConnection().
  virtual bool CheckInternetConnection() = 0;
  // MenuSystem.isOnlinePlayer: false only when the start-up connection check
  // reached no time service although the device had a connection.
  virtual bool isOnlinePlayer() = 0;
};
