#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;

// The roots of one loaded scene, in order. The engine owns the scenes.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    int RootCount() const { return static_cast<int>(roots_.size()); }
    std::vector<GameObject*> Roots() const;

private:
    friend class GameObject;
    friend class Engine;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

// Scenes are made by builder functions registered by name. Loading replaces the active scene at the
// end of the frame (nodes kept with DontDestroyOnLoad stay); the new scene's components awake after
// the whole scene is built. A name that is not registered raises "Scene can't found".
class SceneManager {
public:
    using Builder = std::function<void()>;
    static void RegisterScene(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);
    static void LoadScene(const std::string& name);
    // Builds the scene now, replacing the active one (start-up and tests); called during a frame it
    // waits for the end of the frame like LoadScene.
    static void LoadSceneImmediately(const std::string& name);
    static std::string ActiveSceneName();
    static void ClearRegistry();
    // The builder registered under that name, or null.
    static const Builder* FindBuilder(const std::string& name);

private:
    static std::map<std::string, Builder>& Builders();
};

}  // namespace platform
