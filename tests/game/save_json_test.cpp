#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <limits>

#include "game/game_manager.h"
#include "game/save_fixture.h"
#include "sim/actions.h"

using nlohmann::json;
using R = Enums::Resource;
using State = Enums::SpaceshipState;

namespace {

class SaveJsonTest : public SaveFileTest {};

// Parses keeping the file's member order.
nlohmann::ordered_json Ordered(const std::string& text) { return nlohmann::ordered_json::parse(text); }

std::vector<std::string> OrderedKeys(const nlohmann::ordered_json& j) {
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    return keys;
}

TEST_F(SaveJsonTest, ANewColonyIsOneLineWithTheFieldsInDeclarationOrder) {
    const std::string text = SaveJson::Encode(colony.data);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.rfind("{\"Time\":{\"seconds\":0,", 0), 0u) << text.substr(0, 40);
    const auto j = Ordered(text);
    using V = std::vector<std::string>;
    EXPECT_EQ(OrderedKeys(j), (V{"Time", "Spaceship0", "Spaceship1", "Spaceship2", "Buildings", "Alerts", "Xp",
                                 "credit", "buildMenuFlashSet", "buildMenuFlashItem", "msgIndex", "objectiveSet",
                                 "objectiveStates", "pinsExplained", "Log", "History"}));
    EXPECT_EQ(OrderedKeys(j["Time"]), (V{"seconds", "minutes", "hours"}));
    EXPECT_EQ(OrderedKeys(j["Spaceship2"]),
              (V{"Index", "State", "TimeTotal", "TimeRemain", "FuelAmount", "CreditPenalty", "UpgradeSlotCapacity",
                 "UpgradeFuelCapacity", "UpgradeFuelConsumption", "UpgradeTime", "SlotsBuy", "SlotsSell",
                 "IsSpaceshipContract"}));
    EXPECT_EQ(OrderedKeys(j["Spaceship2"]["SlotsBuy"][0]), (V{"ResourceType", "Stored", "Capacity", "TotalTraded"}));
    EXPECT_EQ(OrderedKeys(j["Buildings"][0]), (V{"ID", "Index", "Count", "Alert", "WorkerBusy", "Level", "State",
                                                  "Maintenance", "IsBusy", "TimeTotal", "TimeRemain", "Stored"}));
    EXPECT_EQ(OrderedKeys(j["Buildings"][0]["Alert"]),
              (V{"Type", "ResourceType", "BuildingIndex", "BuildingID", "BuildingCount"}));
    EXPECT_EQ(OrderedKeys(j["Xp"]), (V{"Level", "Value", "ObjectivesCompleted", "ConstructedBuildings", "TradeIncome",
                                       "WorkersHired"}));

    ASSERT_EQ(j["Buildings"].size(), 484u);
    std::vector<int> occupied;
    for (const auto& b : j["Buildings"])
        if (!b["ID"].get<std::string>().empty()) occupied.push_back(b["Index"].get<int>());
    EXPECT_EQ(occupied, (std::vector<int>{230, 232, 233}));
    EXPECT_EQ(j["Buildings"][0]["ID"], "");  // never null
    EXPECT_EQ(j["Alerts"].size(), 8u);
    EXPECT_EQ(j["objectiveStates"], json::parse("[0,0,0,0]"));
    EXPECT_EQ(j["Spaceship0"]["State"], 7);  // enumerations as numbers
    EXPECT_EQ(j["Spaceship2"]["SlotsBuy"][0]["ResourceType"], 3);
    EXPECT_LT(text.size(), 150u * 1024u);
}

// A colony in which every persisted field differs from its constructor value.
void FillEveryField(SaveData& d) {
    d.Time.seconds = 7;
    d.Time.minutes = 59;
    d.Time.hours = 1234;
    int n = 1;
    for (Spaceship* s : {&d.Spaceship0, &d.Spaceship1, &d.Spaceship2}) {
        s->State = State::REFUELING;
        s->TimeTotal = 100 + n;
        s->TimeRemain = 50 + n;
        s->FuelAmount = 0.1f * static_cast<float>(n);
        s->CreditPenalty = -650.5f;
        s->UpgradeSlotCapacity = 1;
        s->UpgradeFuelCapacity = 2;
        s->UpgradeFuelConsumption = 3;
        s->UpgradeTime = 4;
        for (auto* list : {&s->SlotsBuy, &s->SlotsSell})
            for (auto& slot : *list) slot = {R::Credits, 1.25f, 1e-7f, 3e38f};
        s->IsSpaceshipContract = n != 3;  // ships 0 and 1
        ++n;
    }
    for (auto& b : d.Buildings) {
        b.Count = 3;
        b.Alert = {Enums::AlertType::CANT_STORE, R::Fuel, 17, "FUELSTORAGE", 2};
        b.WorkerBusy = 2.5f;
        b.Level = 1;
        b.State = Enums::BuildingState::PAUSED;
        b.Maintenance = 33.333332f;
        b.IsBusy = 1;
        b.TimeTotal = 60;
        b.TimeRemain = 12;
        b.Stored = 16777216.0f;
    }
    d.Buildings[5].ID = "Ünïcode \"quoted\"\n";
    d.Buildings[6].ID = "NOSUCHBUILDING";
    for (auto& a : d.Alerts) a = {Enums::AlertType::ZERO_WORKERS, R::Workers, 483, "WORKERHAB", 9};
    d.Xp = {7, 12345.5f, 3, 4, 5.5f, 6};
    d.credit = -1234.75f;
    d.buildMenuFlashSet = 2;
    d.buildMenuFlashItem = 5;
    d.msgIndex = 8;
    d.objectiveSet = 3;
    d.objectiveStates = {1, 0, 1, 1};
}

TEST_F(SaveJsonTest, EveryPersistedFieldReadsBackUnchanged) {
    SaveData& d = colony.data;
    FillEveryField(d);
    const std::string text = SaveJson::Encode(d);
    std::string error;
    const auto back = SaveJson::Decode(text, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(SaveJson::Encode(*back), text);
    EXPECT_EQ(SaveJson::Dump(SaveJson::ToJson(d)), text);
    // Each field made it into the decoded record, not only into the text.
    EXPECT_EQ(back->Time.hours, 1234.0f);
    EXPECT_EQ(back->Spaceship1.State, State::REFUELING);
    EXPECT_EQ(back->Spaceship1.FuelAmount, 0.2f);
    EXPECT_FALSE(back->Spaceship2.IsSpaceshipContract);
    EXPECT_EQ(back->Spaceship2.SlotsSell[9].ResourceType, R::Credits);
    EXPECT_EQ(back->Spaceship2.SlotsSell[9].TotalTraded, 3e38f);
    EXPECT_EQ(back->Buildings[5].ID, d.Buildings[5].ID);
    EXPECT_EQ(back->Buildings[483].Alert.BuildingID, "FUELSTORAGE");
    EXPECT_EQ(back->Buildings[0].ID, "");
    EXPECT_EQ(back->Alerts[7].BuildingIndex, 483);
    EXPECT_EQ(back->credit, -1234.75f);
    EXPECT_EQ(back->Xp.TradeIncome, 5.5f);
    EXPECT_EQ(back->objectiveStates, (std::array<int, 4>{1, 0, 1, 1}));
    // Numbers, not names.
    const auto j = json::parse(text);
    EXPECT_EQ(j["Spaceship0"]["SlotsBuy"][0]["ResourceType"], 21);
    EXPECT_EQ(j["Spaceship0"]["State"], 4);
    EXPECT_EQ(j["credit"].dump(), "-1234.75");
}

TEST_F(SaveJsonTest, FloatsAreWrittenShortestAndReadBackBitForBit) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.1f, "0.1"},
        {30000.0f, "30000"},
        {-650.0f, "-650"},
        {33.333332f, "33.333332"},
        {1e20f, "1e+20"},
        {1e-7f, "1e-07"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {16777217.0f, "16777216"},
        {-0.0f, "-0.0"},
        {0.0f, "0"},
        {7.038531e-26f, "7.03853069e-26"},  // "7.038531e-26" would round twice to a neighbour
    };
    for (const auto& c : cases) {
        SaveData& d = colony.data;
        d.credit = c.value;
        const std::string text = SaveJson::Encode(d);
        EXPECT_NE(text.find(std::string("\"credit\":") + c.text + ","), std::string::npos) << c.text;
        const auto back = SaveJson::Decode(text);
        ASSERT_TRUE(back) << c.text;
        EXPECT_EQ(std::bit_cast<uint32_t>(back->credit), std::bit_cast<uint32_t>(c.value)) << c.text;
    }
}

TEST_F(SaveJsonTest, NumbersThatAreNotFloatsAreMendedOnWriting) {
    SaveData& d = colony.data;
    d.credit = std::numeric_limits<float>::quiet_NaN();
    d.Xp.Value = std::numeric_limits<float>::infinity();
    d.Time.hours = -std::numeric_limits<float>::infinity();
    const auto back = SaveJson::Decode(SaveJson::Encode(d));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->credit, 0.0f);
    EXPECT_EQ(back->Xp.Value, std::numeric_limits<float>::max());
    EXPECT_EQ(back->Time.hours, -std::numeric_limits<float>::max());
}

TEST_F(SaveJsonTest, WholeNumbersAreWrittenAsTheirDecimalDigits) {
    const int cases[] = {0, 7, 9, 10, 42, 99, 100, 483, 999, 1000, 65536, -1, -9, -10, -99, -100, -999, -1000,
                         std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    for (const int value : cases) {
        colony.data.buildMenuFlashItem = value;
        const std::string text = SaveJson::Encode(colony.data);
        EXPECT_NE(text.find("\"buildMenuFlashItem\":" + std::to_string(value) + ","), std::string::npos) << value;
        const auto back = SaveJson::Decode(text);
        ASSERT_TRUE(back) << value;
        EXPECT_EQ(back->buildMenuFlashItem, value);
    }
}

// A name's bytes go out as they are unless one needs an escape (or is no UTF-8), wherever in the
// name that byte stands: then the whole name is written as nlohmann writes it.
TEST_F(SaveJsonTest, TextsAreEscapedWhereverTheByteThatNeedsItStands) {
    const std::string plain = "ABCDEFGHIJKLMNOPQRST";
    const std::string bytes[] = {"", "\"", "\\", "\n", "\x01", "\x1f", "\x7f", "\xc3\xbc", "\xff", " ", "~"};
    for (const std::string& byte : bytes)
        for (size_t at = 0; at <= plain.size(); ++at) {
            const std::string name = plain.substr(0, at) + byte + plain.substr(at);
            colony.data.Buildings[5].ID = name;
            const std::string text = SaveJson::Encode(colony.data);
            const std::string written =
                nlohmann::ordered_json(name).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
            EXPECT_NE(text.find("{\"ID\":" + written + ",\"Index\":5,"), std::string::npos) << written;
            const auto back = SaveJson::Decode(text);
            ASSERT_TRUE(back) << written;
            if (byte != "\xff") {
                EXPECT_EQ(back->Buildings[5].ID, name) << written;
            }
        }
}

TEST_F(SaveJsonTest, TheShownPinsTipIsKeptAndAFileFromBeforeItReadsAsNotShown) {
    colony.data.pinsExplained = true;
    auto j = json::parse(SaveJson::Encode(colony.data));
    EXPECT_EQ(j["pinsExplained"], true);
    std::string error;
    auto back = SaveJson::FromJson(j, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_TRUE(back->pinsExplained);
    j.erase("pinsExplained");
    back = SaveJson::FromJson(j, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_FALSE(back->pinsExplained);
}

TEST_F(SaveJsonTest, MissingMembersTakeConstructorValuesAndUnknownOnesAreIgnored) {
    auto j = json::parse(SaveJson::Encode(colony.data));
    for (const char* gone : {"Time", "Alerts", "Xp", "credit", "buildMenuFlashItem", "objectiveStates"}) j.erase(gone);
    j["Spaceship2"].erase("SlotsBuy");
    j["Buildings"][230].erase("Maintenance");
    j["Buildings"][231]["ID"] = nullptr;
    j["somethingNew"] = {{"a", 1}};
    j["Buildings"][3]["Colour"] = "red";
    std::string error;
    const auto back = SaveJson::FromJson(j, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->credit, 30000.0f);
    EXPECT_EQ(back->Xp.Level, 1);
    EXPECT_EQ(back->buildMenuFlashItem, -1);
    EXPECT_EQ(back->Alerts[0].Type, Enums::AlertType::NONE);
    EXPECT_EQ(back->Spaceship2.SlotsBuy.size(), 10u);
    EXPECT_EQ(back->Spaceship2.SlotsBuy[0].ResourceType, R::None);
    EXPECT_EQ(back->Spaceship2.SlotsSell[0].ResourceType, R::Workers);
    EXPECT_EQ(back->Buildings[230].Maintenance, 0.0f);
    EXPECT_EQ(back->Buildings[230].State, Enums::BuildingState::STARTED);
    EXPECT_EQ(back->Buildings[231].ID, "");
}

// Valid JSON that is not a colony: each change to a new colony's tree is refused with its reason.
TEST_F(SaveJsonTest, DocumentsThatAreNotAColonyAreRefused) {
    const json good = json::parse(SaveJson::Encode(colony.data));
    struct Case {
        const char* expected;  // the start of the reason
        std::function<void(json&)> damage;
    };
    const Case cases[] = {
        {"the colony is not a JSON object", [](json& j) { j = json::array(); }},
        {"Buildings is missing", [](json& j) { j.erase("Buildings"); }},
        {"Spaceship1 is missing", [](json& j) { j.erase("Spaceship1"); }},
        {"Buildings holds 483 entries, not 484", [](json& j) { j["Buildings"].erase(483); }},
        {"Buildings holds 485 entries, not 484", [](json& j) { j["Buildings"].push_back(j["Buildings"][0]); }},
        {"Buildings is not a list", [](json& j) { j["Buildings"] = "many"; }},
        {"Alerts holds 7 entries, not 8", [](json& j) { j["Alerts"].erase(0); }},
        {"objectiveStates holds 5 entries, not 4", [](json& j) { j["objectiveStates"].push_back(0); }},
        {"Spaceship2.SlotsSell holds 0 entries, not 10", [](json& j) { j["Spaceship2"]["SlotsSell"] = json::array(); }},
        {"Buildings[7].Index is 8, not 7", [](json& j) { j["Buildings"][7]["Index"] = 8; }},
        {"Spaceship0.State is 3, which names no value", [](json& j) { j["Spaceship0"]["State"] = 3; }},
        {"Buildings[9].State is 5, which names no value", [](json& j) { j["Buildings"][9]["State"] = 5; }},
        {"Buildings[9].Alert.Type is 10", [](json& j) { j["Buildings"][9]["Alert"]["Type"] = 10; }},
        {"Alerts[2].ResourceType is 10", [](json& j) { j["Alerts"][2]["ResourceType"] = 10; }},
        {"Spaceship2.SlotsBuy[4].ResourceType is 20", [](json& j) { j["Spaceship2"]["SlotsBuy"][4]["ResourceType"] = 20; }},
        {"credit is not a number", [](json& j) { j["credit"] = "lots"; }},
        {"credit is outside the range of a float", [](json& j) { j["credit"] = 1e39; }},
        {"Xp.Level is not a 32-bit integer", [](json& j) { j["Xp"]["Level"] = 2.5; }},
        {"Xp.Level is not a 32-bit integer", [](json& j) { j["Xp"]["Level"] = 2147483648LL; }},
        {"msgIndex is not a 32-bit integer", [](json& j) { j["msgIndex"] = true; }},
        {"Spaceship2.IsSpaceshipContract is not true or false", [](json& j) { j["Spaceship2"]["IsSpaceshipContract"] = 0; }},
        {"Buildings[230].ID is not a text", [](json& j) { j["Buildings"][230]["ID"] = 5; }},
        {"Time is not an object", [](json& j) { j["Time"] = 0; }},
        {"Buildings[3] is not an object", [](json& j) { j["Buildings"][3] = nullptr; }},
    };
    for (const auto& c : cases) {
        json j = good;
        c.damage(j);
        std::string error;
        EXPECT_FALSE(SaveJson::FromJson(j, &error)) << c.expected;
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << "got: " << error;
    }
    std::string error;
    EXPECT_TRUE(SaveJson::FromJson(good, &error)) << error;
    EXPECT_FALSE(SaveJson::Decode("{\"Time\":", &error));
    EXPECT_EQ(error, "not valid JSON");
}

// Values with a plain mend are mended with a log line; the rest of the colony loads as saved.
TEST_F(SaveJsonTest, AShipsIndexAndAnAlertsSlotOffTheMapAreMended) {
    const json good = json::parse(SaveJson::Encode(colony.data));
    const Building& server = colony.data.Buildings[230];
    ASSERT_FALSE(server.ID.empty());
    const json listed = {{"Type", static_cast<int>(Enums::AlertType::STORAGES_EMPTY)},
                         {"ResourceType", static_cast<int>(R::Tools)},
                         {"BuildingIndex", 484}, {"BuildingID", server.ID},
                         {"BuildingCount", server.Count}};
    struct Case {
        const char* log;
        std::function<void(json&)> damage;
        std::function<void(const SaveData&)> check;
    };
    const Case cases[] = {
        {"Spaceship1.Index is 7, which cannot be; mended to 1", [](json& j) { j["Spaceship1"]["Index"] = 7; },
         [](const SaveData& d) { EXPECT_EQ(d.Spaceship1.Index, 1); }},
        {"Spaceship2.Index is -1, which cannot be; mended to 2", [](json& j) { j["Spaceship2"]["Index"] = -1; },
         [](const SaveData& d) { EXPECT_EQ(d.Spaceship2.Index, 2); }},
        {"Alerts[2].BuildingIndex is 484, which cannot be; mended to 230",
         [&](json& j) { j["Alerts"][2] = listed; },
         [&](const SaveData& d) {
             EXPECT_EQ(d.Alerts[2].BuildingIndex, 230);
             EXPECT_EQ(d.Alerts[2].BuildingID, server.ID);
             EXPECT_TRUE(d.AlertExist(Enums::AlertType::STORAGES_EMPTY, R::Tools, 230));
         }},
        {"Alerts[3].BuildingIndex is 600, which cannot be; mended to an empty entry: its building is gone",
         [&](json& j) {
             j["Alerts"][3] = listed;
             j["Alerts"][3]["BuildingIndex"] = 600;
             j["Alerts"][3]["BuildingID"] = "GONE";
         },
         [](const SaveData& d) { EXPECT_EQ(d.Alerts[3].Type, Enums::AlertType::NONE); }},
        {"Alerts[0].BuildingIndex is -3, which cannot be; mended to 0", [](json& j) { j["Alerts"][0]["BuildingIndex"] = -3; },
         [](const SaveData& d) { EXPECT_EQ(d.Alerts[0].BuildingIndex, 0); }},
        {"Buildings[230].Alert.BuildingIndex is 999, which cannot be; mended to 0",
         [](json& j) { j["Buildings"][230]["Alert"]["BuildingIndex"] = 999; },
         [](const SaveData& d) { EXPECT_EQ(d.Buildings[230].Alert.BuildingIndex, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.log);
        json j = good;
        c.damage(j);
        logs.clear();
        std::string error;
        const auto read = SaveJson::FromJson(j, &error);
        ASSERT_TRUE(read) << error;
        c.check(*read);
        EXPECT_EQ(logs, std::vector<std::string>{Error(std::string("SaveJson.Read: ") + c.log)});
        EXPECT_EQ(read->Buildings[230].ID, server.ID) << "the rest as saved";
    }
}

// The newest generation with a mended value is the colony that loads, not an older one.
TEST_F(SaveJsonTest, ANewestSaveWithAMendedValueLoadsInsteadOfAnOlderOne) {
    SaveCredit(100.0f);
    SaveCredit(200.0f);
    json j = json::parse(Slurp(dir / "save0.dat"));
    j["Spaceship0"]["Index"] = 2;
    j["Alerts"][1]["BuildingIndex"] = 484;
    j.erase("Checksum");  // edited by hand, as a player would
    Put("save0.dat", j.dump());
    EXPECT_EQ(LoadedCredit(), 200.0f);
    EXPECT_EQ(colony.data.Spaceship0.Index, 0);
}

}  // namespace

namespace {

// The full colony played minute by minute through the game's own saves, with buildings torn down,
// moved, switched off and built, and a reload in between: every save file holds the text that
// writing afresh gives.
TEST_F(SaveJsonTest, SavesThatCopyUnchangedBuildingsWriteWhatWritingAfreshWrites) {
    std::filesystem::copy_file(REGOLITH_TEST_DATA "/full_colony/save0.dat", dir / "save0.dat");
    GameManager loop(colony, &saves);
    loop.StartUp();
    std::vector<int> built;
    for (const Building& b : colony.data.Buildings)
        if (!b.ID.empty()) built.push_back(b.Index);
    ASSERT_GT(built.size(), 300u);
    const std::string rebuilt = colony.data.Buildings[static_cast<size_t>(built[40])].ID;
    std::string before;
    for (int minute = 0; minute < 12; ++minute) {
        SCOPED_TRACE("minute " + std::to_string(minute));
        switch (minute) {
            case 2:
                for (size_t k = 0; k < 6; ++k) EXPECT_TRUE(Actions::Demolish(colony, built[k * 40]).done);
                break;
            case 3: EXPECT_TRUE(Actions::Move(colony, built[7], built[0]).done); break;
            case 4: {  // storages have no switch
                int switched = 0;
                for (size_t k = 50; k < built.size() && switched < 3; k += 17) switched += Actions::Power(colony, built[k]).done;
                EXPECT_EQ(switched, 3);
                break;
            }
            case 5: EXPECT_TRUE(Actions::Construct(colony, rebuilt, built[40]).done); break;
            case 7: loop.LoadColony(); break;
            default: break;
        }
        for (int step = 0; step < 60; ++step) {
            loop.Step();
            while (colony.IsMessageShown()) colony.CloseMessage();
        }
        ASSERT_TRUE(loop.Save());
        const std::string file = Slurp(dir / "save0.dat");
        EXPECT_EQ(file, SaveChecksum::Seal(SaveJson::Encode(colony.data)));
        EXPECT_NE(file, before) << "the colony moved on";
        before = file;
    }
}

// Each persisted member of a building, changed alone between two saves of one writer, is written
// anew: the kept text is copied only when every field is the same to the bit.
TEST_F(SaveJsonTest, AnyBuildingFieldChangedAloneIsWrittenAnew) {
    SaveData& d = colony.data;
    FillEveryField(d);
    Building& b = d.Buildings[7];
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"ID", [&] { b.ID = "BATTERY"; }},
        {"ID of the same length", [&] { b.ID = "BATTERX"; }},
        {"ID needing escapes", [&] { b.ID = "BATTERY\t\"2\""; }},
        {"Index", [&] { b.Index = 8; }},
        {"Count", [&] { b.Count = 4; }},
        {"Alert.Type", [&] { b.Alert.Type = Enums::AlertType::ZERO_WORKERS; }},
        {"Alert.ResourceType", [&] { b.Alert.ResourceType = R::Water; }},
        {"Alert.BuildingIndex", [&] { b.Alert.BuildingIndex = 18; }},
        {"Alert.BuildingID", [&] { b.Alert.BuildingID = "FUELSTORAGEX"; }},
        {"Alert.BuildingID of the same length", [&] { b.Alert.BuildingID = "FUELSTORAGEY"; }},
        {"Alert.BuildingCount", [&] { b.Alert.BuildingCount = 3; }},
        {"Alert cleared", [&] { b.Alert = Alert{}; }},
        {"WorkerBusy", [&] { b.WorkerBusy = 2.4999998f; }},
        {"Level", [&] { b.Level = 2; }},
        {"State", [&] { b.State = Enums::BuildingState::STARTED; }},
        {"Maintenance", [&] { b.Maintenance = 33.33333f; }},
        {"IsBusy", [&] { b.IsBusy = 0; }},
        {"TimeTotal", [&] { b.TimeTotal = 61; }},
        {"TimeRemain", [&] { b.TimeRemain = 11; }},
        {"Stored", [&] { b.Stored = 0.0f; }},
        {"Stored's sign alone", [&] { b.Stored = -0.0f; }},
    };
    SaveJson::Kept kept;
    for (const auto& [field, change] : changes) {
        SCOPED_TRACE(field);
        const std::string was = SaveJson::Encode(d, kept);
        change();
        const std::string now = SaveJson::Encode(d);
        ASSERT_NE(now, was);
        EXPECT_EQ(SaveJson::Encode(d, kept), now);
    }
}

}  // namespace
