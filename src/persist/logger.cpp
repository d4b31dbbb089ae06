#include "persist/logger.h"

#include <atomic>
#include <cstdio>
#include <thread>

namespace {
Logger::Sink& CurrentSink() {
    static Logger::Sink sink;
    return sink;
}

std::atomic<void (*)()> beforeLine{nullptr};
std::atomic<std::thread::id> hookThread;

void Write(std::string line) {
    // Only the thread that set the hook runs it: the hook waits for the save writer, and a line
    // the writer logs itself must not wait for its own save.
    if (beforeLine.load() && std::this_thread::get_id() == hookThread.load()) {
        if (auto* hook = beforeLine.exchange(nullptr)) hook();  // its own lines come out plainly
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

void Logger::SetBeforeLine(void (*hook)()) {
    hookThread.store(std::this_thread::get_id());
    beforeLine.store(hook);
}
