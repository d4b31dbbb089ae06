#pragma once
// Joins the parts of the game core that the loop calls through LoopSeams: the save files, the
// ships' per-step update and the objectives check. The colony scene installs them before start-up.

void InstallGameSeams();
