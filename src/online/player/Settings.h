// The one local game setting that has no other owner: whether FREE books play their idle animation.
#pragma once

namespace brackwell::Settings {

void init();
bool doAnimateFrees();
void setDoAnimateFrees(bool value);

} // namespace brackwell::Settings
