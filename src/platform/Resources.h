#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>

namespace platform {

class GameObject;

// Settings assets registered by name, and the data files that ship with the game.
// A name that is not registered raises std::runtime_error("Asset can't found").
class Resources {
public:
    template <class T>
    static void Register(const std::string& name, std::shared_ptr<T> asset) {
        Assets().insert_or_assign(
            name, Entry{std::type_index(typeid(T)), std::static_pointer_cast<void>(std::move(asset)), nullptr});
    }

    // An asset being made elsewhere (another thread): the first Load waits for it, if it must.
    template <class T>
    static void RegisterLater(const std::string& name, std::shared_future<std::shared_ptr<T>> later) {
        Assets().insert_or_assign(name, Entry{std::type_index(typeid(T)), nullptr, [later] {
                                                  return std::static_pointer_cast<void>(later.get());
                                              }});
    }

    template <class T>
    static std::shared_ptr<T> Load(const std::string& name) {
        auto it = Assets().find(name);
        if (it == Assets().end() || it->second.type != std::type_index(typeid(T))) {
            throw std::runtime_error("Asset can't found");
        }
        if (it->second.later) {
            it->second.asset = it->second.later();
            it->second.later = nullptr;
        }
        return std::static_pointer_cast<T>(it->second.asset);
    }

    static bool Has(const std::string& name) { return Assets().count(name) != 0; }
    static void Unregister(const std::string& name) { Assets().erase(name); }
    static void Clear() { Assets().clear(); }

    // Templates (prefabs): builder functions that make a fresh tree under the given parent (null: a
    // root of the active scene) and return its root. Instantiate builds it, names the root like the
    // engine names a clone ("HUD(Clone)"), then awakes its components as one tree; a name that is not
    // registered raises "Asset can't found".
    using TemplateBuilder = std::function<GameObject*(GameObject* parent)>;
    static void RegisterTemplate(const std::string& name, TemplateBuilder builder);
    static bool HasTemplate(const std::string& name);
    static GameObject* Instantiate(const std::string& name, GameObject* parent = nullptr);
    static void ClearTemplates();

    // A shipped data file by its path under assets/: next to the program when installed
    // (<program dir>/assets, <program dir>/../share/solitaire/assets), else in the source tree.
    // Never looked up through the current directory.
    static std::optional<std::filesystem::path> FindDataFile(const std::string& relative);
    // The whole text of a shipped data file; raises "Asset can't found" when there is none or it cannot
    // be read (logged with its name).
    static std::string LoadText(const std::string& relative);
    // Whether that data file is there and may be read, without reading it; a missing or unreadable one
    // is logged with its name and what it is for.
    static bool CheckDataFile(const std::string& relative, const std::string& purpose);

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> asset;
        std::function<std::shared_ptr<void>()> later;
    };
    static std::map<std::string, Entry>& Assets() {
        static std::map<std::string, Entry> assets;
        return assets;
    }
};

}  // namespace platform
