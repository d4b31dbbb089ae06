// Every text of the objectives menu and the colony profile within its rectangle, in every
// language: every objective set of the file with wide progress figures, the end of the sets,
// and a profile of a long game.

#include <gtest/gtest.h>


#include "support/text_fit.h"
#include "persist/labels.h"
#include "persist/settings.h"
#include "progress/objectives.h"
#include "sim/save_data.h"
#include "ui/colony_fixture.h"
#include "ui/menu_script_experience.h"
#include "ui/menu_script_objectives.h"

namespace {

class ObjectivesMenuTextsTest : public ColonySceneTest {
protected:
    void Check(const engine::Node& root, const std::string& where) { fit.Check(root, where); }
    TextFitCheck fit;
};

TEST_F(ObjectivesMenuTextsTest, FitInEveryLanguage) {
    Start();
    Game().IsStarted = false;
    SaveData& data = Data();
    data.msgIndex = 8;
    ASSERT_TRUE(Objectives::Collection());
    const int sets = static_cast<int>(Objectives::Collection()->sets.size());
    MenuScriptObjectives& objectives = *colony->objectivesMenu();
    MenuScriptExperience& profile = *colony->experienceMenu();

    for (const char* code : Settings::LanguageCodes) {
        Settings::Values->Language = code;
        Labels::Reset();
        objectives.Start();
        profile.Start();
        colony->menus().OpenMenu(Enums::Menu::Objectives);
        for (int set = 0; set < sets; ++set) {
            data.objectiveSet = set;
            data.objectiveStates = {1, 1, 1, 1};  // the claim button shows too
            objectives.SetAndTick();
            // Progress as wide as play can make it: the stock far past a five-digit target.
            for (int i = 0; i < 4; ++i) {
                const Objective obj = Objectives::Get(set, i);
                const std::string title = Labels::Get("M" + std::to_string(set) + "-" + std::to_string(i));
                engine::Node* text = objectives.ObjectiveItems[static_cast<size_t>(i)]->FindChild("Text");
                if (text->text->text != title)
                    text->text->text = title + " (888888/" + std::to_string(obj.Number) + ")";
            }
            Check(objectives.node(), std::string(code) + " set " + std::to_string(set));
        }
        data.objectiveSet = sets;
        data.objectiveStates = {0, 0, 0, 0};
        objectives.SetAndTick();
        Check(objectives.node(), std::string(code) + " past the last set");

        data.Xp.Level = 99;
        data.Xp.Value = 5391000.4f;
        data.Xp.ObjectivesCompleted = static_cast<float>(sets * 4);
        data.Xp.ConstructedBuildings = 99999;
        data.Xp.TradeIncome = 99999999;
        data.Xp.WorkersHired = 99999;
        colony->menus().OpenMenu(Enums::Menu::Experience);
        Check(profile.node(), std::string(code) + " profile");
        colony->menus().CloseMenu();
    }
    EXPECT_GT(fit.checked, 3 * 42 * 8);
}

}  // namespace
