// The host's log: trivelo.log in the data folder, one line per message,
// each starting with the local date and time. Before the file is open (or
// when it cannot be opened) lines go to standard error.
#pragma once
#include <string>

namespace logboek {
void open(const std::string& pad, bool aanvullen);
void sluit();
// Writes "<date time> <regel>\n" as one write, safe from any thread, with
// `regel` made plain one-line text first (besluit::logTekst).
void schrijf(const std::string& regel);
}  // namespace logboek
