/*
 * Gives each test a data folder of its own and puts the static state of Helper, Settings and
 * Labels back before and after it, so that no test sees what another left. Tests place files with
 * Put, run the code, then compare folder contents and captured log lines with expected ones.
 */
#pragma once
// A fresh data folder per test, captured log lines, and clean static holders.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "persist/helper.h"
#include "persist/labels.h"
#include "persist/logger.h"
#include "persist/settings.h"
#include "support/files.h"
#include "support/log_capture.h"

class PersistTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id, suite and test name together keep tests running in parallel out of each
        // other's folders.
        dir = std::filesystem::temp_directory_path() / ("regolith-test-" + std::to_string(::getpid()) + "-" +
                                                        info->test_suite_name() + "-" + info->name());
        // Clears what an aborted run with the same process id may have left.
        std::filesystem::remove_all(dir);
        Helper::Reset();
        Helper::SetDataDir(dir);
        Settings::Reset();
        Labels::Reset();
    }
    void TearDown() override {
        Settings::Reset();
        Labels::Reset();
        Helper::Reset();
        std::filesystem::remove_all(dir);
    }

    // Writes a file straight into the data folder, bypassing the helpers under test.
    void Put(const std::string& name, const std::string& text) const {
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    std::string Slurp(const std::filesystem::path& path) const { return ReadWholeFile(path); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir))
            names.push_back(e.path().filename().string());
        // Directory iteration has no fixed order, so sorting makes the list comparable.
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::string Info(const std::string& m) { return "[VORPEL] <color=green>Info: </color>" + m; }
    static std::string Error(const std::string& m) { return "[VORPEL] <color=red>Error: </color>" + m; }

    std::filesystem::path dir;
    LogCapture capture;
    // Refers to the capture's own list, so it must be declared after it and shows new lines at
    // once.
    std::vector<std::string>& logs = capture.lines;
};
