// The message log in the save file: kept across a save and a load, absent from older files, and
// dropped (never the colony) when it is damaged.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>

#include "game/save_fixture.h"

using nlohmann::json;

namespace {
class MessageLogSave : public SaveFileTest {
protected:
    // The colony's file as a tree, to edit as an older or damaged file would read.
    json Tree() const { return json::parse(SaveJson::Encode(colony.data)); }
};
}  // namespace

TEST_F(MessageLogSave, ASavedLogLoadsBack) {
    colony.data.Time.Tick();
    colony.ShowLabel("MSG_FAILED_ORDER", {"-900"});
    colony.Warn("Нет места: \"склад\"");  // composed, in the language of its moment
    colony.SetBuildingAlert(230, Enums::AlertType::LOW_MAINTENANCE, Enums::Resource::Maintenance);
    colony.WarnLabel("NOT_ENOUGH_XX0", Enums::Resource::Water, "Water");
    ASSERT_EQ(colony.data.Log.size(), 4u);
    ASSERT_TRUE(saves.SaveGame(colony.data));

    colony.data = SaveData{};
    colony.Load(SaveDataManager::LoadGame(false));
    const auto& log = colony.data.Log;
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].Label, "MSG_FAILED_ORDER");
    EXPECT_EQ(log[0].Args, std::vector<std::string>{"-900"});
    EXPECT_EQ(log[0].TimeString(), "00:00:01");
    EXPECT_EQ(log[1].Kind, LogEntry::Warning);
    EXPECT_EQ(log[1].Text, "Нет места: \"склад\"");
    EXPECT_EQ(log[2].Kind, LogEntry::AlertRaised);
    EXPECT_EQ(log[2].Alert.BuildingIndex, 230);
    EXPECT_EQ(log[2].Alert.BuildingID, colony.data.Buildings[230].ID);
    EXPECT_TRUE(log[3].ArgsAreLabels);
    EXPECT_EQ(log[3].Shown(), Labels::Get("NOT_ENOUGH_XX0", Labels::Get("Water")));
    EXPECT_FALSE(log[0].ArgsAreLabels);

    // Played on in a new scene (its own clock starts again), the log stays in the order of play.
    Colony next(2);
    next.Load(SaveDataManager::LoadGame(false));
    next.data.Time.Tick();
    next.ShowMessage("later");
    EXPECT_EQ(next.data.Log.back().TimeString(), "00:00:02");
    EXPECT_GT(next.data.Log.back().Time, next.data.Log.front().Time);
}

TEST_F(MessageLogSave, AFileWithoutALogLoadsWithAnEmptyOne) {
    colony.ShowMessage("before");
    json old = Tree();
    old.erase("Log");
    const auto loaded = SaveJson::FromJson(old);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->Log.empty());
}

TEST_F(MessageLogSave, ADamagedLogIsDroppedWithALogLineAndTheColonyLoads) {
    colony.ShowMessage("kept");
    const json good = Tree();
    const std::vector<std::function<void(json&)>> damages = {
        [](json& j) { j["Log"] = "not a list"; },
        [](json& j) { j["Log"][0]["Kind"] = 9; },
        [](json& j) { j["Log"][0]["Time"] = "noon"; },
        [](json& j) { j["Log"][0]["Args"] = json::array({"a", "b", "c"}); },
        [](json& j) { j["Log"][0] = 3; },
    };
    for (size_t d = 0; d < damages.size(); ++d) {
        json damaged = good;
        damages[d](damaged);
        logs.clear();
        std::string error;
        const auto loaded = SaveJson::FromJson(damaged, &error);
        ASSERT_TRUE(loaded) << d << ": " << error;
        EXPECT_TRUE(loaded->Log.empty()) << d;
        EXPECT_EQ(loaded->Buildings.size(), colony.data.Buildings.size()) << d;
        ASSERT_EQ(logs.size(), 1u) << d;
        EXPECT_NE(logs[0].find("message log is dropped"), std::string::npos) << logs[0];
    }
}

TEST_F(MessageLogSave, AFileWithMoreThanAHundredEntriesKeepsTheNewest) {
    json j = Tree();
    j["Log"] = json::array();
    for (int i = 0; i < 120; ++i) j["Log"].push_back({{"Kind", 0}, {"Text", std::to_string(i)}});
    const auto loaded = SaveJson::FromJson(j);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->Log.size(), 100u);
    EXPECT_EQ(loaded->Log.front().Text, "20");
    EXPECT_EQ(loaded->Log.back().Text, "119");
}

// The log and the alert list reuse their slots once full: past the wrap, and after a clear, they
// read and save as the same entries pushed into a colony that never wrapped.
TEST_F(MessageLogSave, AWrappedLogSavesAsTheSameEntriesPushedFresh) {
    using A = Enums::AlertType;
    using R = Enums::Resource;
    std::vector<int> slots;
    for (const Building& b : colony.data.Buildings)
        if (!b.ID.empty()) slots.push_back(b.Index);
    ASSERT_GE(slots.size(), 2u);
    // Each kind of entry comes to take a slot another kind held.
    const auto play = [&slots](Colony& c, int from, int to) {
        static const std::pair<A, R> alerts[] = {
            {A::LOW_MAINTENANCE, R::Maintenance}, {A::NOT_ENOUGH_WORKERS, R::Workers}, {A::STORAGES_FULL, R::Oxygen}};
        for (int i = from; i < to; ++i) {
            const auto [type, resource] = alerts[static_cast<size_t>(i / 3) % std::size(alerts)];
            if (i % 3 == 0) c.ShowLabel("MSG_FAILED_ORDER", {std::to_string(i)});
            else if (i % 3 == 1) c.Warn("warning " + std::to_string(i));
            else c.RaiseAlert(slots[static_cast<size_t>(i) % slots.size()], type, resource, true);
        }
    };
    const auto fresh = [this, &play](int from, int to) {
        Colony plain{1};
        plain.StartNew();
        plain.data.Log.clear();
        play(plain, from, to);
        plain.data.Buildings = colony.data.Buildings;  // alerts pause buildings; only the lists are compared
        return SaveJson::Encode(plain.data);
    };
    const auto alertsAreTheNewestLogged = [this] {
        const auto& log = colony.data.Log;
        size_t k = 0;
        for (size_t i = log.size(); i-- > 0 && k < SaveData::AlertCount;) {
            if (log[i].Kind != LogEntry::AlertRaised) continue;
            const Alert& listed = colony.data.Alerts[k++];
            EXPECT_EQ(listed.Type, log[i].Alert.Type) << k;
            EXPECT_EQ(listed.BuildingIndex, log[i].Alert.BuildingIndex) << k;
            EXPECT_EQ(listed.BuildingID, log[i].Alert.BuildingID) << k;
        }
        EXPECT_EQ(k, static_cast<size_t>(SaveData::AlertCount));
    };

    play(colony, 0, 250);
    ASSERT_EQ(colony.data.Log.size(), SaveData::LogLength);
    EXPECT_EQ(colony.data.Log.front().Args, std::vector<std::string>{"150"});
    alertsAreTheNewestLogged();
    const std::string text = SaveJson::Encode(colony.data);
    EXPECT_EQ(text, fresh(150, 250));
    const auto loaded = SaveJson::FromJson(json::parse(text));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(SaveJson::Encode(*loaded), text);

    colony.data.Log.clear();
    EXPECT_TRUE(colony.data.Log.empty());
    play(colony, 250, 280);
    EXPECT_EQ(colony.data.Log.size(), 30u);
    alertsAreTheNewestLogged();
    EXPECT_EQ(SaveJson::Encode(colony.data), fresh(250, 280));
}
