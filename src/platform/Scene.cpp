/*
 * Keeps a process-wide table of scene builders by name and passes load requests on to the current
 * engine. Both load calls look the name up first, so an unknown one throws at the caller and the
 * engine is not asked. What reaches the engine is just the name, which FindBuilder can turn back
 * into a builder.
 */
#include "platform/Scene.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

#include <stdexcept>

namespace platform {

Scene::~Scene() {
    roots_.clear();
}

std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_) {
        out.push_back(r.get());
    }
    return out;
}

std::map<std::string, SceneManager::Builder>& SceneManager::Builders() {
    // Constructed on first use, so registering from a static initialiser elsewhere does not depend
    // on initialisation order.
    static std::map<std::string, Builder> builders;
    return builders;
}

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    // A second registration under the same name replaces the first builder.
    Builders()[name] = std::move(builder);
}
bool SceneManager::HasScene(const std::string& name) {
    return Builders().count(name) != 0;
}
const SceneManager::Builder* SceneManager::FindBuilder(const std::string& name) {
    auto it = Builders().find(name);
    return it == Builders().end() ? nullptr : &it->second;
}

void SceneManager::ClearRegistry() {
    Builders().clear();
}

void SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        throw std::runtime_error("Scene can't found");
    }
    Engine::Current().RequestSceneLoad(name);
}

void SceneManager::LoadSceneImmediately(const std::string& name) {
    if (!HasScene(name)) {
        throw std::runtime_error("Scene can't found");
    }
    Engine::Current().LoadSceneNow(name);
}

std::string SceneManager::ActiveSceneName() {
    return Engine::Exists() ? Engine::Current().ActiveScene().Name() : std::string();
}

}  // namespace platform
