#pragma once

class Node;

/// The sun, the times of day of assets/tables/day-times.json, and for each weather the effect "Weather" plus its name.
void BuildWeatherManager(Node& root);
