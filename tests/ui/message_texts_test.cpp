// Every text the message box shows fits its places, in every language: past the last place a
// message is cut off.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "ui/hud_manager.h"

namespace {

// The message box's texts: the walkthrough, the tips and the messages it speaks with.
bool InTheBox(const std::string& id) {
    static const char* const messages[] = {"MSG_ALARM_ORDER",     "MSG_CANT_HIRE_WORKERS2", "MSG_CANT_HIRE_WORKERS3",
                                           "MSG_CREDITS_EARNED",  "MSG_FAILED_ORDER",       "MSG_SHAREHOLDER_CUT",
                                           "MSG_WORKERS_LEAVE"};
    if (id.rfind("S0-", 0) == 0 || id.rfind("TIP_", 0) == 0) return true;
    for (const char* m : messages)
        if (id == m) return true;
    return false;
}

TEST(MessageTexts, FitTheMessageBoxInEveryLanguage) {
    int checked = 0;
    for (const char* code : {"ENG", "RUS", "DEU"}) {
        std::ifstream in(std::filesystem::path(REGOLITH_SOURCE_ASSETS) / "text" / (std::string("Lang_") + code + ".json"));
        const auto table = nlohmann::json::parse(in);
        for (const auto& e : table.at("list")) {
            const std::string id = e.at("ID").get<std::string>();
            if (!InTheBox(id)) continue;
            // A figure put in a placeholder takes up to seven places ("-12,500").
            std::string text = e.at("VL").get<std::string>();
            for (const char* mark : {"XX0", "XX1"})
                for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark)) text.replace(at, 3, "-12,500");
            EXPECT_LE(MenuScriptMessageBox::ToUtf16(text).size(), static_cast<size_t>(MenuScriptMessageBox::kLength))
                << code << " " << id << ": " << text;
            ++checked;
        }
    }
    EXPECT_GE(checked, 3 * 20);
}

}  // namespace
