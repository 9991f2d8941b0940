// A template field that names a sound, or is empty for none. It is a plain text, but for one thing: a name that no
// sound has is reported with its file and line when the template is built, and not only once it fails to play.
#pragma once

#include "engine/templates/FieldCodec.h"

namespace brackwell {

struct SoundName : std::string {
    using std::string::string;
};

DECLARE_FIELD_CODEC(SoundName)

} // namespace brackwell
