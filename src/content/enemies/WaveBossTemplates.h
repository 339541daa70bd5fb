#pragma once

struct PrefabData;

/// The animated bosses that come within a wave, with the Plaguebringer's minion and their projectiles.
void AddWaveBossTemplates(PrefabData& data);
