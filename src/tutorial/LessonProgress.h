// How far the player has come in the tutorial. It is all that the menus need to know of the lessons.
#pragma once

#include <string>

namespace brackwell::LessonProgress {

inline constexpr int LESSON_COUNT = 2;

// Gives the board that the lesson's script is written for. Lessons count from 1.
std::string seedOf(int lesson);

bool isFinished();
// Whether Pipkin has introduced himself.
bool didIntro();
void setDidIntro(bool value);

} // namespace brackwell::LessonProgress
