#include "persist/logger.h"

#include <cstdio>

namespace {
Logger::Sink& CurrentSink() {
    static Logger::Sink sink;
    return sink;
}

void (*beforeLine)() = nullptr;

void Write(std::string line) {
    if (auto* hook = beforeLine) {
        beforeLine = nullptr;  // the hook's own lines come out plainly
        hook();
    }
    if (auto& sink = CurrentSink()) {
        sink(line);
        return;
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}
}  // namespace

void Logger::Info(std::string_view message) {
    Write("[VORPEL] <color=green>Info: </color>" + std::string(message));
}

void Logger::Error(std::string_view message) {
    Write("[VORPEL] <color=red>Error: </color>" + std::string(message));
}

Logger::Sink Logger::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Logger::SetBeforeLine(void (*hook)()) { beforeLine = hook; }
