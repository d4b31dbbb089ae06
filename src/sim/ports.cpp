/*
 * Keeps one current implementation per port behind a pointer that starts at, and falls back to, a
 * do-nothing object, so callers need no null test. The pointers are shared by the whole process
 * and own nothing: an installed port must stay alive until its setter or Reset replaces it.
 */
#include "sim/ports.h"

namespace {
HudPort defaultHud;
MapPort defaultMap;
MenuPort defaultMenu;
SoundPort defaultSound;
SpaceshipPort defaultShips;

HudPort* hud = &defaultHud;
MapPort* map = &defaultMap;
MenuPort* menu = &defaultMenu;
SoundPort* sound = &defaultSound;
SpaceshipPort* ships = &defaultShips;
}  // namespace

HudPort& Ports::Hud() { return *hud; }
MapPort& Ports::Map() { return *map; }
MenuPort& Ports::Menu() { return *menu; }
SoundPort& Ports::Sound() { return *sound; }
SpaceshipPort& Ports::Ships() { return *ships; }

void Ports::SetHud(HudPort* port) { hud = port ? port : &defaultHud; }
void Ports::SetMap(MapPort* port) { map = port ? port : &defaultMap; }
void Ports::SetMenu(MenuPort* port) { menu = port ? port : &defaultMenu; }
void Ports::SetSound(SoundPort* port) { sound = port ? port : &defaultSound; }
void Ports::SetShips(SpaceshipPort* port) { ships = port ? port : &defaultShips; }

void Ports::Reset() {
    hud = &defaultHud;
    map = &defaultMap;
    menu = &defaultMenu;
    sound = &defaultSound;
    ships = &defaultShips;
}
