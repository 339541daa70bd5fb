/*
 * Writes and reads the unlocked state of the footer's tabs as one record. Save wraps the tabs in
 * WrittenTab, which puts out several fields of an entry, while Load reads the same record through
 * ReadTab, which picks out one. Tabs are matched by position, so a changed order of the tabs would
 * give a saved unlock to another tab.
 */
#include "game/menus/footer/FeatureProgress.h"

#include "engine/prefs/Record.h"

namespace {

constexpr std::string_view key = "FeatureProgress";

/// Means nothing after a restart.
struct Instance {
    int instanceID = 0;

    static void Fields(auto& self, auto&& field) { field("instanceID", self.instanceID); }
};

struct WrittenTab {
    const FooterController::NavigationTab& entry;

    static void Fields(auto& self, auto&& field) {
        const auto write = [&](std::string_view name, auto value) { field(name, value); };
        write("tab", Instance{self.entry.tab->Id()});
        write("uiToShow", Instance());
        write("tabView", Instance{self.entry.tabView ? self.entry.tabView->Id() : 0});
        write("startSelected", self.entry.startSelected);
        write("unlockType", self.entry.unlockType);
        write("unlockAt", self.entry.unlockAt);
        write("featureDesc", self.entry.featureDesc);
        write("unlocked", self.entry.unlocked);
    }
};

struct ReadTab {
    bool unlocked = false;

    static void Fields(auto& self, auto&& field) { field("unlocked", self.unlocked); }
};

template <class Tab>
struct Features {
    std::vector<Tab> navigationTabs;

    static void Fields(auto& self, auto&& field) { field("navigationTabs", self.navigationTabs); }
};

}  // namespace

void FeatureProgress::Save(std::span<const FooterController::NavigationTab> tabs) {
    Features<WrittenTab> features;
    for (const FooterController::NavigationTab& entry : tabs) features.navigationTabs.push_back({entry});
    SaveRecord(key, features);
}

void FeatureProgress::Load(std::span<FooterController::NavigationTab> tabs) {
    const std::vector<ReadTab> saved = LoadRecord<Features<ReadTab>>(key).value_or(Features<ReadTab>()).navigationTabs;
    // With 5 tabs and 3 saved entries, the last 2 keep their state; a missing record gives no
    // entries and changes nothing.
    for (std::size_t i = 0; i < std::min(tabs.size(), saved.size()); ++i) tabs[i].unlocked = saved[i].unlocked;
}
