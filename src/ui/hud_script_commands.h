#pragma once
// Script commands of the HUD, played through the real input path:
//   continue     tap the message box's continue button (fails when no message box is open)
//   open MENU    tap the HUD button of a menu named as in Enums::Menu ("Construction", "Alerts");
//                fails for a menu the HUD has no button for
//   speed N      the game speed, as the HUD's speed buttons set it: 0 (paused), 1, 2 or 4

void RegisterHudScriptCommands();
