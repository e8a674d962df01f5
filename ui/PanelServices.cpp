/*
 * Plays the shared click effect without delay, or nothing while no sound service is registered.
 */
#include "ui/PanelServices.h"

#include "engine/core/Service.h"

void PlayClickSound() {
    if (IPanelSound* sound = engine::Service<IPanelSound>::Get()) sound->PlaySE("000se", "Bullet", 0);
}
