/*
 * Holds the values a questionnaire answer can take. Gender, age and hand are single choices, while
 * themes are bit flags that can be joined with the | operator and tested with Contains.
 */
#pragma once

#include "engine/core/enum_info.h"

/// What a parent can answer in the questionnaire.
namespace Tavo::Plimsy::UserPreference {

enum class Gender { None, Boy, Girls };
TAVO_ENUM(Gender, None, Boy, Girls)

enum class Age { None, From0To2, From3To4, From5To6, From7To8, From9To11, From12ToMax };
TAVO_ENUM(Age, None, From0To2, From3To4, From5To6, From7To8, From9To11, From12ToMax)

enum class DominantHand { None, Left, Right };
TAVO_ENUM(DominantHand, None, Left, Right)

/// A set of bits.
enum class InterestingThemes {
    None = 0,
    Animals = 1,
    Transport = 2,
    Farm = 4,
    Princess = 8,
    Fairy = 16,
    Dinosaurs = 32,
    Nature = 64,
    Sea = 128,
};
TAVO_ENUM(InterestingThemes, None, Animals, Transport, Farm, Princess, Fairy, Dinosaurs, Nature, Sea)

constexpr InterestingThemes operator|(InterestingThemes a, InterestingThemes b) {
    // Animals and Farm give 1 | 4 = 5, a value without a name of its own.
    return static_cast<InterestingThemes>(static_cast<int>(a) | static_cast<int>(b));
}

// True if the two share a bit: in a set of 5, Farm gives 5 & 4 = 4 and is found, Transport gives 5
// & 2 = 0 and is not. None is never found.
constexpr bool Contains(InterestingThemes set, InterestingThemes theme) {
    return (static_cast<int>(set) & static_cast<int>(theme)) != 0;
}

}  // namespace Tavo::Plimsy::UserPreference
