/*
 * Looks up the statistics component afresh on each call, root by root in draw order; no engine and
 * no match end in the same throw.
 */
#include <stdexcept>

#include "persistence/StatsSettings.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

StatsSettings& StatsSettings::Instance() {
    if (platform::Engine::Exists()) {
        for (platform::GameObject* root : platform::Engine::Current().RootsInDrawOrder()) {
            if (auto* stats = root->GetComponentInChildren<StatsSettings>()) {
                return *stats;
            }
        }
    }
    throw std::runtime_error("StatsSetting Not In Hierarchy ");
}
