#pragma once
// Script commands that press the ship menus' buttons as a player would, opening the ship's cargo
// menu first when it is not open:
//
//   buy SHIP SLOT        tap buy slot SLOT (0 to 9) of ship SHIP (0 to 2), in buy mode
//   sell SHIP SLOT       the same in sell mode
//   mode SHIP buy|sell   tap the mode button
//   refuel               tap the trade ship's refuel button
//   launch SHIP          tap the launch button
//   upgrade N            tap upgrade N of the trade ship (0 slot capacity, 1 fuel capacity,
//                        2 fuel economy, 3 travel time), through the cargo menu's upgrade button
//
// A button the player could not press now (hidden, or its menu cannot open) stops the script with
// a message, and the menus are left as they were.

void RegisterTradeScriptCommands();
