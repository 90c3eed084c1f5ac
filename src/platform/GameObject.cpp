/*
 * Keeps a tree of nodes in which each node sits in one owning list, either its parent's children
 * or its scene's roots. Moving a node means taking its unique_ptr out of one list, putting it into
 * another, then refreshing the cached scene and active flags of the whole subtree. Once the links
 * and flags are right, the engine is told through Activate or Deactivate, and only if the node's
 * effective state changed. Changes also raise a shared counter, and destruction is merely marked
 * and queued here.
 */
#include "platform/GameObject.h"

#include "platform/Engine.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {
uint64_t g_changeCount = 0;

// Compares from the last path part upward, so it needs no knowledge of the root. For "a/b/c" the
// first pass cuts at index 3, checks the node against "c", then goes on with "a/b" and the parent.
// Ancestors above the first part are not looked at.
bool MatchesPath(const GameObject* node, std::string_view path) {
    // path "a/b/c" matches when node is c, its parent b and grandparent a.
    while (!path.empty()) {
        // The path has more parts than the node has ancestors.
        if (!node) {
            return false;
        }
        auto slash = path.rfind('/');
        std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (node->Name() != last) {
            return false;
        }
        if (slash == std::string_view::npos) {
            return true;
        }
        path = path.substr(0, slash);
        node = node->Parent();
    }
    return true;
}

// Searches depth first, testing a node before its children. An inactive node ends the search of
// its whole branch, since nothing below it can be active either.
GameObject* FindActiveBy(GameObject* node, std::string_view nameOrPath, bool isPath) {
    if (!node->ActiveInHierarchy()) {
        return nullptr;
    }
    if (isPath ? MatchesPath(node, nameOrPath) : node->Name() == nameOrPath) {
        return node;
    }
    for (int i = 0; i < node->ChildCount(); ++i) {
        if (auto* found = FindActiveBy(node->Child(i), nameOrPath, isPath)) {
            return found;
        }
    }
    return nullptr;
}
}  // namespace

void GameObject::MarkDestroyed(GameObject* node) {
    node->destroyRequested_ = true;
    for (auto& child : node->children_) {
        MarkDestroyed(child.get());
    }
}

uint64_t GameObject::ChangeCount() {
    return g_changeCount;
}
void GameObject::NoteChange() {
    ++g_changeCount;
}

// The transform is put in directly rather than through Attach, so building a node neither bumps
// the change counter nor activates anything. It is always the first component, and transform_ is a
// plain pointer into components_.
GameObject::GameObject(std::string name) : name_(std::move(name)) {
    auto rect = std::make_unique<RectTransform>();
    rect->owner_ = this;
    transform_ = rect.get();
    components_.push_back(std::move(rect));
}

GameObject::~GameObject() {
    // Children first, then components in reverse order of adding.
    children_.clear();
    // Popping from the back frees the RectTransform last, as it was added first, so transform_
    // stays valid while the other components are destroyed.
    while (!components_.empty()) {
        components_.pop_back();
    }
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    Engine& engine = Engine::Current();
    std::unique_ptr<GameObject> node(new GameObject(std::move(name)));
    GameObject* raw = node.get();
    if (parent) {
        parent->AdoptChild(std::move(node), parent->ChildCount());
    } else {
        Scene& scene = engine.ActiveScene();
        raw->scene_ = &scene;
        scene.roots_.push_back(std::move(node));
        raw->activeInHierarchy_ = true;
    }
    // From here on raw is used, because the unique_ptr has been moved into the tree. Activation
    // comes last so that the engine sees a node with its parent, scene and flags set.
    raw->transform_->MarkDirty();
    NoteChange();
    if (raw->activeInHierarchy_ && !engine.Building()) {
        engine.Activate(*raw);
    }
    return raw;
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    NoteChange();
    // A root has no parent to hold it back, so only its own flag counts.
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    bool was = activeInHierarchy_;
    UpdateActiveInHierarchy(parentActive);
    if (!Engine::Exists()) {
        return;
    }
    Engine& engine = Engine::Current();
    // Switching on a node under an inactive parent changes activeSelf_ but leaves the effective
    // flag false, so neither branch runs. The engine hears of it only when the effective state
    // flips.
    if (!was && activeInHierarchy_ && !engine.Building()) {
        engine.Activate(*this);
    } else if (was && !activeInHierarchy_) {
        engine.Deactivate(*this);
    }
}

// Recomputes the cached flag from the top down. Each child's activeSelf_ is left alone, so a child
// switched off by itself stays off when its parent is switched on again.
void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (auto& child : children_) {
        child->UpdateActiveInHierarchy(activeInHierarchy_);
    }
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) {
        child->SetSceneRecursive(scene);
    }
}

// The list that owns this node, chosen by parent_ first and scene_ second. Both fields must
// therefore still describe the old place when a node is being taken out.
std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() {
    if (parent_) {
        return parent_->children_;
    }
    if (!scene_) {
        throw std::logic_error("GameObject " + name_ + " is in no scene");
    }
    return scene_->roots_;
}

std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    auto& list = SiblingList();
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    if (it == list.end()) {
        throw std::logic_error("GameObject " + name_ + " is missing from its parent");
    }
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    // Cleared only after the lookup, which depends on it. The returned pointer is now the sole
    // owner, so dropping it would free the node and its subtree.
    parent_ = nullptr;
    return self;
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child, int index) {
    GameObject* raw = child.get();
    raw->parent_ = this;
    raw->SetSceneRecursive(scene_);
    // An index equal to the child count appends; anything outside the range is pulled to the
    // nearest end.
    index = std::clamp(index, 0, ChildCount());
    children_.insert(children_.begin() + index, std::move(child));
    raw->UpdateActiveInHierarchy(activeInHierarchy_);
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* node = this; node; node = node->parent_) {
        if (node == ancestor) {
            return true;
        }
    }
    return false;
}

GameObject* GameObject::Root() {
    GameObject* node = this;
    while (node->parent_) {
        node = node->parent_;
    }
    return node;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    // IsChildOf counts the node itself, so making a node its own parent is refused too. A cycle
    // would leave the subtree owning itself and make the upward walks endless.
    if (parent && parent->IsChildOf(this)) {
        throw std::logic_error("Cannot make " + name_ + " a child of its own descendant " + parent->name_);
    }
    // Captured before detaching, while the old ancestors still determine the placement, and
    // restored only once the new parent is linked.
    RectTransform::WorldPlacement placement{};
    if (worldPositionStays) {
        placement = transform_->CaptureWorld();
    }
    // ActiveInHierarchy() is false for a node marked destroyed, so moving such a node triggers
    // neither Activate nor Deactivate.
    bool was = ActiveInHierarchy();
    Scene* scene = scene_;
    auto self = DetachFromParent();
    if (parent) {
        parent->AdoptChild(std::move(self), parent->ChildCount());
    } else {
        scene_ = scene;
        SetSceneRecursive(scene);
        scene->roots_.push_back(std::move(self));
        UpdateActiveInHierarchy(true);
    }
    transform_->MarkDirty();
    if (worldPositionStays) {
        transform_->RestoreWorld(placement);
    }
    NoteChange();
    if (Engine::Exists()) {
        Engine& engine = Engine::Current();
        bool now = ActiveInHierarchy();
        if (!was && now && !engine.Building()) {
            engine.Activate(*this);
        } else if (was && !now) {
            engine.Deactivate(*this);
        }
    }
}

GameObject* GameObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range("Transform child out of bounds");
    }
    return children_[index].get();
}

// Returns a snapshot of non-owning pointers, so the caller can reorder or re-parent children while
// looping over it.
std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (auto& c : children_) {
        out.push_back(c.get());
    }
    return out;
}

int GameObject::SiblingIndex() const {
    auto& list = const_cast<GameObject*>(this)->SiblingList();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    int current = SiblingIndex();
    // The index is the final position, counted with the node already removed. Moving A to 2 in A,
    // B, C, D leaves B, C, D after the erase and gives B, C, A, D.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (current == index) {
        return;
    }
    auto self = std::move(list[current]);
    list.erase(list.begin() + current);
    list.insert(list.begin() + index, std::move(self));
    NoteChange();
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(SiblingList().size()) - 1);
}

// Goes down one path part at a time, taking the first child with that name and never returning to
// try a later sibling of the same name. An empty path yields this node itself.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& child : node->children_) {
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(node);
}

GameObject* GameObject::FindInChildren(std::string_view name) const {
    for (auto& child : children_) {
        if (child->name_ == name) {
            return child.get();
        }
        if (auto* found = child->FindInChildren(name)) {
            return found;
        }
    }
    return nullptr;
}

GameObject* GameObject::FindGlobal(std::string_view nameOrPath) {
    if (!Engine::Exists()) {
        return nullptr;
    }
    bool isPath = nameOrPath.find('/') != std::string_view::npos;
    Engine& engine = Engine::Current();
    // The active scene is searched first, so its nodes win over persistent ones of the same name.
    for (Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()}) {
        for (GameObject* root : scene->Roots()) {
            if (auto* found = FindActiveBy(root, nameOrPath, isPath)) {
                // A path must start at a root.
                if (isPath && found->Root() != root) {
                    continue;
                }
                if (isPath) {
                    std::string full = found->Path();
                    if (full != nameOrPath && !full.ends_with(std::string("/") + std::string(nameOrPath))) {
                        continue;
                    }
                }
                return found;
            }
        }
    }
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner_ = this;
    // Bits are only ever added, which makes the mask a quick hint of what the node may hold, not
    // proof that it still does.
    roles_ |= raw->EngineRoles();
    components_.push_back(std::move(component));
    NoteChange();
    // On an inactive node nothing is activated here; that happens when SetActive or SetParent
    // makes the node active. Activate receives the whole node, including components attached
    // earlier.
    if (ActiveInHierarchy() && Engine::Exists() && !Engine::Current().Building()) {
        Engine::Current().Activate(*this);
    }
}

void GameObject::Destroy(GameObject* object) {
    if (!object || object->IsDestroyed()) {
        return;
    }
    // The whole subtree is marked, but only its top node is queued, since freeing that node frees
    // its descendants.
    MarkDestroyed(object);
    NoteChange();
    Engine::Current().QueueDestroy(object);
}

void GameObject::Destroy(Component* component) {
    if (!component || component->IsDestroyed()) {
        return;
    }
    // Transform() dereferences transform_ without a check, so a node must keep its RectTransform
    // for as long as it lives.
    if (dynamic_cast<RectTransform*>(component)) {
        throw std::logic_error("Destroying the RectTransform of " + component->Name() +
                               " is not allowed; destroy the object instead");
    }
    component->destroyRequested_ = true;
    NoteChange();
    Engine::Current().QueueDestroy(component);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) {
        return;
    }
    // Only roots sit in a scene's list, so passing a child moves the entire tree it belongs to.
    if (object->parent_) {
        object = object->Root();
    }
    Engine& engine = Engine::Current();
    Scene* target = &engine.PersistentScene();
    if (object->scene_ == target) {
        return;
    }
    // Detaching must come before the scene is changed, because a root is looked up in the list of
    // the scene it currently names.
    auto self = object->DetachFromParent();
    object->SetSceneRecursive(target);
    target->roots_.push_back(std::move(self));
    NoteChange();  // the draw order and the engine's list of components follow the scenes
}

}  // namespace platform
