#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

class RectTransform;
class Scene;

// A node of the scene graph: a name, an active flag, ordered children (sibling order is draw order),
// a RectTransform and components. A node is owned by its parent, or by its scene when it is a root.
class GameObject : public Object {
public:
    // A new active node with a default RectTransform, under `parent` (local placement as created),
    // or a root of the active scene when parent is null.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The path from the root, "Canvas/HUD/Score", for log lines.
    std::string Path() const;

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_ && !IsDestroyed(); }
    void SetActive(bool active);

    RectTransform& Transform() const { return *transform_; }
    Scene* GetScene() const { return scene_; }

    GameObject* Parent() const { return parent_; }
    // Re-parents (null: root of this object's scene). With worldPositionStays the on-screen place,
    // rotation and scale are kept; without, the local placement is kept.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    bool IsChildOf(const GameObject* ancestor) const;  // true for the object itself as well
    GameObject* Root();

    int ChildCount() const { return static_cast<int>(children_.size()); }
    GameObject* Child(int index) const;
    std::vector<GameObject*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // A descendant by path relative to this node ("Panel/Button"), or a direct child by name;
    // inactive nodes included. Null when missing.
    GameObject* Find(std::string_view path) const;
    // The first descendant (depth first, this node excluded) with that name, inactive included.
    GameObject* FindInChildren(std::string_view name) const;
    // An active node anywhere in the loaded scenes by name, or by path from a root ("Canvas/HUD").
    static GameObject* FindGlobal(std::string_view nameOrPath);

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    // The first component of that type (or derived), destroyed ones excluded; null when none.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) {
                found.push_back(t);
            }
        }
        return found;
    }
    // This node first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return nullptr;
        }
        if (auto* t = GetComponent<T>()) {
            return t;
        }
        for (auto& child : children_) {
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // This node first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* node = this; node; node = node->parent_) {
            if (auto* t = node->GetComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // The engine roles of every component ever attached (a component that goes keeps its bits).
    uint32_t EngineRoles() const { return roles_; }

    // Deferred to the end of the frame: the node and its subtree stop drawing and taking input at
    // once, get OnDisable and OnDestroy at the end of the frame, and are then freed.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Keeps a root node alive across scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    // Bumped by every change that alters what is drawn; the main loop uses it to tell a still scene.
    static uint64_t ChangeCount();
    static void NoteChange();

private:
    friend class Engine;
    friend class Scene;
    friend class RectTransform;
    explicit GameObject(std::string name);

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return;
        }
        auto mine = GetComponents<T>();
        found.insert(found.end(), mine.begin(), mine.end());
        for (auto& child : children_) {
            child->CollectInChildren(found, includeInactive);
        }
    }
    void Attach(std::unique_ptr<Component> component);
    static void MarkDestroyed(GameObject* node);
    void UpdateActiveInHierarchy(bool parentActive);
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<GameObject> DetachFromParent();
    void AdoptChild(std::unique_ptr<GameObject> child, int index);
    std::vector<std::unique_ptr<GameObject>>& SiblingList();

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    RectTransform* transform_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    uint32_t roles_ = 0;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace platform
