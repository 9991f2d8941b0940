// The tints by which boxes and keys show what is known of a letter. Their art lays a glaze over these, which softens
// them.
#pragma once

#include "engine/core/Color.h"
#include "wordguess/GuessRules.h"

namespace brackwell::LetterColors {

inline constexpr Color CORRECT_COLOR{0, 1, 0, 1};
inline constexpr Color MISPLACED_COLOR{1, 0.92156863f, 0.015686275f, 1};
inline constexpr Color INCORRECT_COLOR{0.50588238f, 0.64705884f, 1, 1};
inline constexpr Color SPENT_KEY_COLOR{0.5f, 0.5f, 0.5f, 1};

constexpr Color ofBox(LetterState state) {
    switch (state) {
    case LetterState::CORRECT: return CORRECT_COLOR;
    case LetterState::MISPLACED: return MISPLACED_COLOR;
    case LetterState::MISSING: return INCORRECT_COLOR;
    case LetterState::UNKNOWN: break;
    }
    return Color::white();
}

constexpr Color ofKey(LetterState state) {
    return state == LetterState::MISSING ? SPENT_KEY_COLOR : ofBox(state);
}

} // namespace brackwell::LetterColors
