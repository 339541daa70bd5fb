/*
 * Tells a character's two hands apart, for weapons and aiming.
 */
#pragma once

enum class Hand { Left, Right };
