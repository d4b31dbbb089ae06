#include "persist/logger.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {
std::vector<std::string>* lines = nullptr;
int hookRuns = 0;
std::thread::id hookRanOn;

void Hook() {
    ++hookRuns;
    hookRanOn = std::this_thread::get_id();
    Logger::Info("from the hook");
}
}  // namespace

// The hook stands for the save writer's lines: a line logged on the writer's own thread must not
// run it (it would wait for that thread), and the next line of the thread that set it does.
TEST(Logger, TheLineHookRunsOnlyOnTheThreadThatSetIt) {
    std::vector<std::string> seen;
    lines = &seen;
    Logger::Sink before = Logger::SetSink([](const std::string& line) { lines->push_back(line); });
    hookRuns = 0;
    Logger::SetBeforeLine(Hook);
    std::thread other([] { Logger::Info("from another thread"); });
    other.join();
    EXPECT_EQ(hookRuns, 0);
    Logger::Info("from the game thread");
    EXPECT_EQ(hookRuns, 1);
    EXPECT_EQ(hookRanOn, std::this_thread::get_id());
    Logger::Info("once only");
    EXPECT_EQ(hookRuns, 1);
    Logger::SetSink(std::move(before));
    lines = nullptr;
    const std::string info = "[VORPEL] <color=green>Info: </color>";
    EXPECT_EQ(seen, (std::vector<std::string>{info + "from another thread", info + "from the hook",
                                              info + "from the game thread", info + "once only"}));
}
