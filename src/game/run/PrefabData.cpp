/*
 * Fills a name lookup from a list of templates; a failed lookup is logged with the list's kind
 * before it throws, so callers never get a null.
 */
#include "game/run/PrefabData.h"

#include "engine/assets/AssetLibrary.h"

TemplateDictionary::TemplateDictionary(std::string kind, const std::vector<Template>& templates)
    : kind(std::move(kind)) {
    for (const Template& entry : templates) Add(entry);
}

const Template& TemplateDictionary::operator[](std::string_view name) const {
    if (const auto found = entries.find(name); found != entries.end()) return found->second;
    ReportMissingAsset(kind, name);
    throw AssetError(fmt::format("cannot make \"{}\"", name));
}
