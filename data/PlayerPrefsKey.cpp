/*
 * Deletes from the device preferences the keys listed in Cleared.
 */
#include "data/PlayerPrefsKey.h"

#include "engine/prefs/Prefs.h"

namespace Define {

void PlayerPrefsKey::Clear() {
    for (std::string_view key : Cleared) engine::Prefs::DeleteKey(key);
}

}  // namespace Define
