#pragma once

class Node;

// The templates of the screens that hand out rewards.

void BuildBallBoard(Node& root);
void BuildDailyLogin(Node& root);
void BuildMissionsPanel(Node& root);
void BuildTalentsTab(Node& root);
void BuildLuckyDrop(Node& root);
void BuildUpgradeRewards(Node& root);
