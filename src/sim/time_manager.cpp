#include "sim/time_manager.h"

#include "persist/format.h"
#include "persist/labels.h"
#include "rules/core.h"
#include "sim/game_manager.h"
#include "sim/ports.h"

namespace {
TimeManager* instance = nullptr;
}

TimeManager::TimeManager() {
    if (!instance) instance = this;
    time.eventEveryMin = [this] { everyMinute(); };
    time.eventEvery5Min = [this] { every5minutes(); };
}

TimeManager::~TimeManager() {
    if (instance == this) instance = nullptr;
}

TimeManager* TimeManager::Instance() { return instance; }

void TimeManager::everyMinute() {
    if (LoopSeams::SaveGame) LoopSeams::SaveGame();
}

void TimeManager::every5minutes() {
    SaveData& data = SaveData::Instance();
    const float cut = Core::SHAREHOLDER_DIVIDEND_MULTIPLIER * static_cast<float>(data.Xp.Level) +
                      Core::SHAREHOLDER_DIVIDEND_BASE;
    if (cut < 0.0f) return;
    data.AddCredit(-cut);  // even into debt
    Ports::Hud().ShowMessageBox(Labels::Get("MSG_SHAREHOLDER_CUT", Format::Number(-cut, "0")));
}
