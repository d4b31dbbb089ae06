#include "progress/objective_check.h"

#include <algorithm>
#include <limits>
#include <string>

#include "persist/format.h"
#include "persist/labels.h"
#include "progress/objectives.h"
#include "rules/core.h"
#include "sim/colony.h"

// ---- The check after each production cycle

namespace {
constexpr const char* kPinsTip = "TIP_BUILDING_PINS";
}  // namespace

void ObjectiveCheck::CheckObjectives(Colony& colony) {
    SaveData& data = colony.data;
    ColonyEvents& events = colony.events();
    ExplainPins(colony);
    if (data.IsObjectivesCompleted()) {
        events.Guide(GuideCue::ObjectivesComplete);
        return;
    }
    // Unsigned, so that a negative step from a save file counts as a finished walkthrough.
    switch (static_cast<unsigned>(data.msgIndex)) {
        case 0:
        case 1:
        case 7: ShowObjectiveMsg(colony); break;
        case 2:
            if (ShowObjectiveMsg(colony)) ConstructionMenuFlash(colony, 0, 0);
            break;
        case 3:
            if (CompleteObjective(colony, 0)) {
                colony.CloseMessage();
                ConstructionMenuFlash(colony, 0, 2);
                ShowObjectiveMsg(colony);
            }
            break;
        case 4:
            if (CompleteObjective(colony, 1)) {
                ConstructionMenuFlash(colony, 0, 3);
                events.Guide(GuideCue::CloseMenus);
                ShowObjectiveMsg(colony);
            }
            break;
        case 5:
            if (CompleteObjective(colony, 2)) {
                colony.CloseMessage();
                events.Guide(GuideCue::TradeShip);
                ShowObjectiveMsg(colony);
            }
            break;
        case 6:
            if (CompleteObjective(colony, 3)) {
                events.Guide(GuideCue::CloseMenus);
                colony.CloseMessage();
                ShowObjectiveMsg(colony);
                events.Guide(GuideCue::ObjectivesComplete);
            }
            break;
        default:
            for (int i = 0; i < SaveData::ObjectiveCount; ++i) CompleteObjective(colony, i);
            break;
    }
}

bool ObjectiveCheck::ShowsPin(const Building& b) {
    using S = Enums::BuildingState;
    if (b.ID.empty() || b.State == S::CONSTRUCTING) return false;
    return b.State == S::STOPPED || b.Alert.Type != Enums::AlertType::NONE ||
           (b.State == S::STARTED && !b.Productions().empty());
}

void ObjectiveCheck::ExplainPins(Colony& colony) {
    SaveData& data = colony.data;
    // Unsigned, as in the walkthrough's own switch: a negative step counts as finished.
    if (static_cast<unsigned>(data.msgIndex) < 8 || data.pinsExplained) return;
    if (std::none_of(data.Buildings.begin(), data.Buildings.end(), ShowsPin)) return;
    // Kept in the save: the pins stand in every established colony, and the tip would come back
    // each time the game opens.
    data.pinsExplained = true;
    colony.ShowTip(kPinsTip);
}

bool ObjectiveCheck::ShowObjectiveMsg(Colony& colony) {
    if (colony.IsMessageShown()) return false;
    SaveData& data = colony.data;
    // The messages belong to the first set's walkthrough, also when its last step comes after
    // that set has been claimed.
    colony.ShowLabel("S0-" + std::to_string(data.msgIndex));
    if (data.msgIndex < std::numeric_limits<int>::max()) data.msgIndex += 1;
    return true;
}

void ObjectiveCheck::ConstructionMenuFlash(Colony& colony, int set, int item) {
    colony.data.buildMenuFlashSet = set;
    colony.data.buildMenuFlashItem = item;
    colony.events().Guide(GuideCue::ConstructionMenu);
}

// ---- Objectives and sets

bool SaveData::IsObjectivesCompleted() const {
    long long sum = 0;  // states come from save files; keep the sum from overflowing
    for (int state : objectiveStates) sum += state;
    return sum == ObjectiveCount;
}

bool ObjectiveCheck::CompleteObjective(Colony& colony, int _index) {
    SaveData& data = colony.data;
    if (_index < 0 || _index >= SaveData::ObjectiveCount) return false;
    int& state = data.objectiveStates[static_cast<size_t>(_index)];
    if (state == 1) return true;
    if (!Objectives::IsMet(Objectives::Get(data.objectiveSet, _index), colony)) return false;
    state = 1;
    colony.AddXp(Enums::ExperienceType::OBJECTIVES, 1.0f);
    return true;
}

void ObjectiveCheck::CompleteObjectiveSet(Colony& colony) {
    SaveData& data = colony.data;
    // A save file may hold any number here; never step past the largest int.
    if (data.objectiveSet < std::numeric_limits<int>::max()) data.objectiveSet += 1;
    data.objectiveStates = {};
    const float reward = Core::OBJ_REWARD_MULTIPLIER * static_cast<float>(data.objectiveSet) + Core::OBJ_REWARD_BASE;
    data.AddCredit(reward);
    colony.events().Revealed(Format::General(reward) + " " + Format::ToUpper(Labels::Get("Credits")));
}

ActionResult ObjectiveCheck::Claim(Colony& colony) {
    const SaveData& data = colony.data;
    const int set = data.objectiveSet;
    if (!data.IsObjectivesCompleted()) {
        if (!Objectives::HasSet(set))
            return ActionResult::Refused("there is no objective set " + std::to_string(set) +
                                         ", every set is claimed");
        int complete = 0;
        for (int state : data.objectiveStates) complete += state == 1;
        return ActionResult::Refused(std::to_string(complete) + " of " + std::to_string(SaveData::ObjectiveCount) +
                                     " objectives of set " + std::to_string(set) + " are complete");
    }
    const float before = data.credit;
    CompleteObjectiveSet(colony);
    return ActionResult::Done(data.credit - before);
}
