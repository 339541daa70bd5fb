#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Template.h"

/// Every template that the game makes by name. Of two with one name in a list, the later counts.
struct PrefabData {
    /// "Chapter1", "BossLevel1" and so on.
    std::vector<Template> LevelPrefabs;
    std::vector<Template> Prefabs;
    /// Zombies and elites. Bandits and bosses are general templates.
    std::vector<Template> EnemyPrefabs;
    std::vector<Template> VFX;
};

/// One of those lists, by name: `Instantiate(gameplay.prefabs["Player"])`.
class TemplateDictionary {
public:
    TemplateDictionary() = default;
    /// `kind` names the list in the log.
    TemplateDictionary(std::string kind, const std::vector<Template>& templates);

    /// Reports a missing asset and throws when there is none.
    const Template& operator[](std::string_view name) const;
    bool Has(std::string_view name) const { return entries.contains(name); }
    void Add(const Template& entry) { entries.insert_or_assign(entry.Name(), entry); }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::string kind;
    std::map<std::string, Template, std::less<>> entries;
};
