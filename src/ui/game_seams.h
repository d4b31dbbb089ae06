#pragma once
// Joins the parts of the game core that the loop calls through LoopSeams: the save files, the
// ships' per-step update, the objectives check and the per-frame experience pour. Both the colony
// scene and a headless run install them before start-up.

void InstallGameSeams();
