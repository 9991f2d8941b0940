// How far the player has come in the tutorial. It is all that the menus need to know of the lessons.
#pragma once

namespace brackwell::LessonProgress {

inline constexpr int LESSON_COUNT = 2;

bool isFinished();
// Whether Pipkin has introduced himself.
bool didIntro();
void setDidIntro(bool value);

} // namespace brackwell::LessonProgress
