#pragma once
// Joins the parts of the game core that the loop calls through LoopSeams: the save files, the
// ships' per-step update and the objectives check. The colony scene installs them before start-up.

#include <string>

#include "game/save_data_manager.h"

void InstallGameSeams();

// Saves the colony; when that fails, the HUD's warning banner says so and why, once per colony
// scene (installing the seams starts a scene's count). warnedNow tells whether this call showed it.
bool SaveColony(bool* warnedNow = nullptr);

// The banner's text for a failed save, by its cause, in the current language.
std::string SaveFailureText(const SaveDataManager::Failure& failure);
