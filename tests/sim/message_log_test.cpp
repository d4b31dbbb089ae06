// The message log: every message, tip, warning and alert raised, at its play time.

#include <gtest/gtest.h>

#include <string>

#include "persist/labels.h"
#include "persist/settings.h"
#include "sim/colony.h"
#include "support/clean_state.h"

using A = Enums::AlertType;
using R = Enums::Resource;

namespace {
class MessageLog : public ColonyTest {
protected:
    void SetUp() override {
        // The base class resets the settings and label tables first, so the colony is set up on a
        // known process state.
        ColonyTest::SetUp();
        // A fresh record means an empty log and free slots, with no starting buildings in the way.
        InstallEmptyColony(colony);
    }
    // The colony's play time moved on by that many seconds.
    void Play(int seconds) {
        // Ticking one second at a time, rather than setting the fields, lets the clock's minute
        // and five-minute callbacks fire on the way.
        for (int i = 0; i < seconds; ++i) colony.data.Time.Tick();
    }
    const auto& log() const { return colony.data.Log; }
};
}  // namespace

TEST_F(MessageLog, EachKindIsRecordedWithItsPlayTime) {
    Play(5);
    colony.ShowMessage("A composed text");
    Play(60);
    colony.ShowTip("TIP_WORKERS_UNHAPPY");
    colony.ShowTip("TIP_WORKERS_UNHAPPY");  // a tip is shown once, and logged once
    Play(120);  // short of the five-minute cut, which would log its own message
    colony.WarnLabel("MSG_CANT_HIRE_WORKERS0");
    // The Count of 2 comes back as the number after the building's name in the alert's title.
    Place(colony, 40, "GREENHOUSE").Count = 2;
    colony.SetBuildingAlert(40, A::STORAGES_EMPTY, R::Water);

    // Five calls leave four entries, the repeated tip adding none. The assertion ends the test on
    // a shorter log, before the loop could index past its end.
    ASSERT_EQ(log().size(), 4u);
    struct Want {
        int kind;
        const char* time;
        std::string text;
    };
    // The times are running sums of the Play calls: 5, then 5 + 60 = 65, then 65 + 120 = 185
    // seconds, which reads 00:03:05.
    const Want want[] = {
        {LogEntry::Message, "00:00:05", "A composed text"},
        {LogEntry::Tip, "00:01:05", Labels::Get("TIP_WORKERS_UNHAPPY")},
        {LogEntry::Warning, "00:03:05", Labels::Get("MSG_CANT_HIRE_WORKERS0")},
        {LogEntry::AlertRaised, "00:03:05", Labels::Get("NOT_ENOUGH_XX0", Labels::Get("Water"))},
    };
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(log()[i].Kind, want[i].kind) << i;
        EXPECT_EQ(log()[i].TimeString(), want[i].time) << i;
        EXPECT_EQ(log()[i].Shown(), want[i].text) << i;
    }
    EXPECT_EQ(log()[3].Alert.BuildingIndex, 40);
    EXPECT_EQ(log()[3].Alert.BuildingTitle(), Labels::Get("GREENHOUSE_NAME") + " 2");
}

TEST_F(MessageLog, ALabelledEntryReadsInTheLanguageChosenLater) {
    colony.ShowLabel("MSG_SHAREHOLDER_CUT", {"-150"});
    colony.WarnLabel("NOT_ENOUGH_XX0", R::Water, "Water");
    // Copies of the English texts, kept to compare with once the language has changed.
    const std::string message = log()[0].Shown(), warning = log()[1].Shown();
    EXPECT_EQ(warning, Labels::Get("NOT_ENOUGH_XX0", Labels::Get("Water")));
    Settings::Values->Language = "DEU";
    Labels::Reset();
    EXPECT_EQ(log()[0].Shown(), Labels::Get("MSG_SHAREHOLDER_CUT", "-150"));
    // Had the language not changed, the check before this one would pass by comparing English with
    // English.
    EXPECT_NE(log()[0].Shown(), message);
    // The resource's name inside the sentence has to change language too, not just the sentence
    // around it.
    EXPECT_EQ(log()[1].Shown(), Labels::Get("NOT_ENOUGH_XX0", Labels::Get("Water")));
    EXPECT_NE(log()[1].Shown(), warning);
}

TEST_F(MessageLog, TheNewestHundredAreKept) {
    // Counting from 0 through 100 adds 101 messages, one over the limit, so just message 0 drops
    // out.
    for (int i = 0; i <= 100; ++i) colony.ShowMessage("message " + std::to_string(i));
    ASSERT_EQ(log().size(), 100u);
    EXPECT_EQ(log().front().Text, "message 1");
    EXPECT_EQ(log().back().Text, "message 100");
}
