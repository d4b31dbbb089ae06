// Every text the colony rules show exists in each shipped language, with its placeholders.

#include <gtest/gtest.h>

#include "persist/labels.h"
#include "persist/settings.h"

TEST(ColonyTexts, EachLanguageHoldsThemWithTheirPlaceholders) {
    struct Text {
        const char* id;
        const char* placeholders;
    };
    // Placeholders are separated by a space; an empty string means that the text must hold neither
    // XX0 nor XX1.
    const Text texts[] = {
        {"MSG_CANT_HIRE_WORKERS0", ""}, {"MSG_CANT_HIRE_WORKERS1", ""}, {"MSG_CANT_HIRE_WORKERS2", ""},
        {"MSG_CANT_HIRE_WORKERS3", ""}, {"MSG_WORKERS_LEAVE", "XX0"},    {"HIGH_PRODUCTION", "XX0 XX1"},
        {"STORED_PERCENTAGE", "XX0"},   {"SupportUpTo", "XX0"},          {"TIP_WORKERS_REQUIRED", ""},
        {"TIP_WORKERS_UNHAPPY", ""}};
    for (const char* code : Settings::LanguageCodes) {
        Settings::Values = Setting{};
        Settings::Values->Language = code;
        // Drops the labels of the previous language, so that the lookups below use the new
        // setting.
        Labels::Reset();
        for (const auto& t : texts) {
            const std::string text = Labels::Get(t.id);
            EXPECT_NE(text, "?N/A?") << code << " " << t.id;
            // Compared in both directions: a lost placeholder fails, and so does an extra one,
            // such as XX1 in STORED_PERCENTAGE.
            const std::string wanted = t.placeholders;
            for (const char* p : {"XX0", "XX1"})
                EXPECT_EQ(text.find(p) != std::string::npos, wanted.find(p) != std::string::npos)
                    << code << " " << t.id << " " << p;
        }
    }
    // Settings and Labels are shared by the whole program, so later tests must not inherit the
    // last language.
    Settings::Reset();
    Labels::Reset();
}
