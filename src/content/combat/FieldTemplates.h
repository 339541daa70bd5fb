#pragma once

struct PrefabData;

/// What covers an area or an actor for a while: fire, void, the shield and the warning circle.
void AddFieldTemplates(PrefabData& data);
