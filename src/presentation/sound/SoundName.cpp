/*
 * Checks a template's text against the registered sounds, but only while a player exists; without
 * one, unknown names pass as written.
 */
#include "presentation/sound/SoundName.h"

#include "presentation/sound/Sound.h"
#include "presentation/sound/SoundData.h"

namespace brackwell {

SoundName FieldCodec<SoundName>::parse(std::string_view text, const FieldContext&) {
    if (!text.empty() && Sound::instance && !SoundData::find(text)) {
        throwBadValue(text, "the name of a sound");
    }
    return SoundName(text.begin(), text.end());
}

} // namespace brackwell
