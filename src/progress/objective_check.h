#pragma once
// The rule halves of the objectives' screen work: the check that runs after every production
// cycle with the scripted walkthrough of the first set (GameManager.CheckObjectives), the
// walkthrough messages (HudManager.ShowObjectiveMsg), the construction menu's flash hint
// (GameManager.ConstructionMenuFlash) and the objectives menu's claim button.

struct ObjectiveCheck {
    // Tests the current set's objectives. While SaveData.msgIndex is below 8 it runs the
    // walkthrough one step at a time; a step whose message cannot be shown yet (a message box is
    // open) is taken again, with its effects, at the next check.
    static void CheckObjectives();

    // Shows walkthrough message "S0-<msgIndex>" and moves to the next step, unless a message box
    // is open; true when it showed.
    static bool ShowObjectiveMsg();

    // The construction menu flashes entry `item` of tab `set`, and the arrow points at the menu.
    static void ConstructionMenuFlash(int set, int item);

    // The claim button (MenuScriptObjectives.BtnActionClicked): claims the set when all four of
    // its objectives are complete; true when it did.
    static bool BtnActionClicked();
};
