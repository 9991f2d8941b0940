// The moments of play that a sound asset may announce. No effect is tied to any of them, so they do nothing.
// ScriptCommandManager accepts the three matches, and does not know the explosion.
#pragma once

#include "presentation/script/ScriptCommand.h"

namespace brackwell {

class Match3ScriptCommand : public ScriptCommand {};
class Match5ScriptCommand : public ScriptCommand {};
class Match7ScriptCommand : public ScriptCommand {};
class ExplosionScriptCommand : public ScriptCommand {};

} // namespace brackwell
