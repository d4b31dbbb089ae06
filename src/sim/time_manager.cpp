/*
 * Connects a scene clock's minute and five-minute events to the colony, so each Tick may record,
 * save and charge it.
 */
#include "sim/time_manager.h"

#include "persist/format.h"
#include "persist/labels.h"
#include "rules/core.h"
#include "sim/colony.h"

// The handlers capture this object's address, so it must stay in place while the clock runs.
TimeManager::TimeManager(Colony& colony) : colony_(colony) {
    time.eventEveryMin = [this] { everyMinute(); };
    time.eventEvery5Min = [this] { every5minutes(); };
}

void TimeManager::everyMinute() {
    colony_.RecordHistory();  // before the autosave, which then holds it
    if (autosave) autosave();
}

void TimeManager::every5minutes() {
    SaveData& data = colony_.data;
    const float cut = Core::SHAREHOLDER_DIVIDEND_MULTIPLIER * static_cast<float>(data.Xp.Level) +
                      Core::SHAREHOLDER_DIVIDEND_BASE;
    // A negative cut would be paid out as income by the negation below.
    if (cut < 0.0f) return;
    data.AddCredit(-cut);  // even into debt
    colony_.ShowLabel("MSG_SHAREHOLDER_CUT", {Format::Number(-cut, "0")});
}
