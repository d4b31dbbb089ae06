#pragma once
// The game's log lines, written to standard error exactly as the game words them.

#include <functional>
#include <string>
#include <string_view>

struct Logger {
    static void Info(std::string_view message);   // "[VORPEL] <color=green>Info: </color>" + message
    static void Error(std::string_view message);  // "[VORPEL] <color=red>Error: </color>" + message

    // Tests capture the lines; with no sink set they go to standard error. Returns the previous sink.
    using Sink = std::function<void(const std::string& line)>;
    static Sink SetSink(Sink sink);

    // Called once before the next line is written, then forgotten: a save being written on
    // another thread logs its lines through it, so they keep their place among the others.
    // Only the thread that sets it runs it; a line from another thread is written without it.
    static void SetBeforeLine(void (*hook)());
};
