#pragma once

class GUIManager;

/// Gives the interface its list of boss levels, their selection screen and their introduction.
void SetUpBossLevels(GUIManager& ui);
