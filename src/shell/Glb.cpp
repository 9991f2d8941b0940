/*
 * Clears the static state of six classes one after the other, following a log line that marks the
 * moment, and needs no instance of any of them to do so.
 */
#include "shell/Glb.h"

#include "engine/core/Log.h"
#include "online/player/NumberTier.h"
#include "online/player/PlayerData.h"
#include "online/player/PlayerMessage.h"
#include "social/inbox/InboxData.h"
#include "social/ingame/IngameMenuDialog.h"

namespace brackwell::Glb {

void reinitializeGame() {
    Log::info("Glb.reinitializeGame()");
    InboxData::resetStaticClassData();
    IngameMenuDialog::resetStaticClassData();
    NumberTier::resetStaticClassData();
    Friend::resetStaticClassData();
    PlayerData::resetStaticClassData();
    PlayerMessage::resetStaticClassData();
}

} // namespace brackwell::Glb
