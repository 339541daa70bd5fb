#pragma once

#include <string>

/// The running game as JSON, for whoever watches it from outside the canvas: its clock, its labels and buttons, and
/// the state of the run once there is one. It changes nothing.
std::string SurveyGame();
