#pragma once
// Collects the log lines written while it lives, then puts the previous sink back.

#include <string>
#include <vector>

#include "persist/logger.h"

class LogCapture {
public:
    LogCapture() : previous_(Logger::SetSink([this](const std::string& line) { lines.push_back(line); })) {}
    ~LogCapture() { Logger::SetSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;

private:
    Logger::Sink previous_;
};
