// The game program's main sequence: command line, data folder, log, token,
// listener (or the address of the program it replaces), web server, window,
// watchdog, and the orderly stop.
#pragma once

namespace kern {
int start(int argc, char** argv);
}
