#pragma once
// Scenes are built in code: a registered builder creates the scene's objects.
// LoadScene replaces the active scene at the end of the frame; objects marked
// with DontDestroyOnLoad live on in a scene of their own.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"

namespace engine {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int buildIndex, int handle)
      : name_(std::move(name)), buildIndex_(buildIndex), handle_(handle) {}
  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  int handle() const { return handle_; }
  bool isLoaded() const { return loaded_; }
  int rootCount() const { return static_cast<int>(roots_.size()); }
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class Engine;
  friend class GameObject;
  friend class Transform;
  std::string name_;
  int buildIndex_;
  int handle_;
  bool loaded_ = true;
  std::vector<std::shared_ptr<GameObject>> roots_;
};

enum class LoadSceneMode { Single = 0, Additive = 1 };

class SceneManager {
 public:
  using Builder = std::function<void()>;
  // Registers a scene by name; the builder creates its objects with
  // GameObject::Create / Instantiate. Build indices follow registration order.
  static void RegisterScene(std::string name, Builder builder);
  static bool HasScene(std::string_view name);

  // Replaces the active scene at the end of this frame.
  static void LoadScene(std::string_view name);
  // The same, reported through an operation: progress goes up to 0.9 while
  // "loading", and the switch happens at the end of the frame after that, or
  // later while allowSceneActivation is false.
  static AsyncOperationPtr LoadSceneAsync(std::string_view name);

  static Scene& GetActiveScene();
  static int sceneCount();

  static Event<Scene&, LoadSceneMode>& sceneLoaded();
  static Event<Scene&>& sceneUnloaded();
  static Event<Scene&, Scene&>& activeSceneChanged();
};

}  // namespace engine
