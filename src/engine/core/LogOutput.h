#pragma once
// How the engine's log is printed: the one line a message becomes, on the
// terminal and in the program's log file, and which messages reach the
// terminal. Listeners (the log file among them) still get every message the
// log's own filter lets through.

#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

// "[warning] text". Control characters of the text (line breaks included)
// and DEL are written as \n, \r, \t or \xNN, so no message, whatever bytes a
// server's reply put in it, can forge a line or drive the terminal.
std::string LogLine(LogType type, std::string_view text);

// Only messages at least this severe are printed to stderr (while printing
// is on, Log::SetEcho). Log::ResetForTests restores every message.
void SetLogEchoFilter(LogType least);
LogType LogEchoFilter();

}  // namespace engine
