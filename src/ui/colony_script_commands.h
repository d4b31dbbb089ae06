#pragma once
// The colony scene's script commands: the game's own commands (construct, demolish, repair,
// power, move, claim, save, report), each run as the player's taps would run it, and
//   tapslot N    a tap through the real input path at slot N's place on the screen under the
//                camera as it stands; fails when the slot is off screen or something covers it
//   choose ID    the construction menu's tap on a building type: the placing marks show when
//                the level and the costs allow it, else the line says why not

void RegisterColonyScriptCommands();

// Every command the colony scene understands: the ones above, the HUD's (continue, open) and the
// ship menus' (buy, sell, mode, refuel, launch, upgrade).
void RegisterGameScriptCommands();
