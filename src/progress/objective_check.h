#pragma once
// The colony's progress through the objective sets: the check that runs after every production
// cycle with the scripted walkthrough of the first set, the walkthrough messages, the
// construction menu's flash hint and the claim of a completed set.

#include "sim/action_result.h"

class Colony;
struct Building;

struct ObjectiveCheck {
    // Tests the current set's objectives. While SaveData.msgIndex is below 8 it runs the
    // walkthrough one step at a time; a step whose message cannot be shown yet (a message is
    // open) is taken again, with its effects, at the next check.
    static void CheckObjectives(Colony& colony);
    // Once the walkthrough is over, the first pin over a building (its product while it runs, or
    // a warning sign) brings the tip that explains them: shown earlier, it would hold the
    // walkthrough's next step back. Once per colony (SaveData.pinsExplained).
    static void ExplainPins(Colony& colony);
    // Whether the map shows a pin over a slot's building.
    static bool ShowsPin(const Building& b);
    // Shows walkthrough message "S0-<msgIndex>" and moves to the next step, unless a message is
    // open; true when it showed.
    static bool ShowObjectiveMsg(Colony& colony);
    // The construction menu flashes entry `item` of tab `set`, and the guide points at the menu.
    static void ConstructionMenuFlash(Colony& colony, int set, int item);

    // Tests objective _index (0 to 3) of the current set; a met one is marked and rewarded once.
    // True when it is complete, also when it already was.
    static bool CompleteObjective(Colony& colony, int _index);
    // Moves to the next set and pays its reward.
    static void CompleteObjectiveSet(Colony& colony);
    // The objectives menu's claim button: claims the set when all four of its objectives are
    // complete. amount: the credits paid.
    static ActionResult Claim(Colony& colony);
};
