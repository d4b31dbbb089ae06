// The colony's progress through the objective sets: the SaveData methods that test, mark and
// reward objectives and claim a completed set.

#include <limits>

#include "persist/format.h"
#include "persist/labels.h"
#include "progress/experience.h"
#include "progress/objectives.h"
#include "rules/core.h"
#include "sim/ports.h"
#include "sim/save_data.h"

bool SaveData::IsObjectivesCompleted() const {
    long long sum = 0;  // states come from save files; keep the sum from overflowing
    for (int state : objectiveStates) sum += state;
    return sum == ObjectiveCount;
}

bool SaveData::CompleteObjective(int _index) {
    if (_index < 0 || _index >= ObjectiveCount) return false;
    int& state = objectiveStates[static_cast<size_t>(_index)];
    if (state == 1) return true;
    if (!Objectives::IsMet(Objectives::Get(objectiveSet, _index), *this)) return false;
    state = 1;
    Experience::AddXp(Enums::ExperienceType::OBJECTIVES, 1.0f);
    return true;
}

void SaveData::CompleteObjectiveSet() {
    // A save file may hold any number here; never step past the largest int.
    if (objectiveSet < std::numeric_limits<int>::max()) objectiveSet += 1;
    objectiveStates = {};
    const float reward = Core::OBJ_REWARD_MULTIPLIER * static_cast<float>(objectiveSet) + Core::OBJ_REWARD_BASE;
    AddCredit(reward);
    Ports::Hud().ShowRevealAnim(Format::General(reward) + " " + Format::ToUpper(Labels::Get("Credits")));
}
