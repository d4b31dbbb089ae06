/*
 * Plays a one-shot copy of the effect template; a copy without particles is destroyed with a delay
 * of zero.
 */
#include "ui/trade_menu_item_script.h"

void TradeMenuItemScript::Clicked() {
    if (!vfxClicked || !origin) return;
    engine::Node& copy = engine::Instantiate(*vfxClicked, *origin, {0, 0, 0}, 0);
    float lifetime = 0;
    if (copy.particles) {
        copy.particles->Play();
        lifetime = copy.particles->TotalTime();
    }
    scene().Destroy(copy, lifetime);
}
