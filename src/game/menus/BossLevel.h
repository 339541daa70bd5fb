#pragma once

#include <string>

/// One row of the list of boss levels.
struct BossLevel {
    /// From 1.
    int bossLevel = 1;
    std::string bossName;
    std::string bossTitle;
    int unlockChapter = 1;
    /// Hours between two attempts.
    int unlockTime = 0;
    int hp = 0;
};
