#pragma once
// Script commands of the HUD, played through the real input path:
//   continue     tap the message box's continue button (fails when no message box is open)
//   open MENU    tap the HUD button of a menu named as in Enums::Menu ("Construction", "Alerts");
//                fails for a menu the HUD has no button for

void RegisterHudScriptCommands();
