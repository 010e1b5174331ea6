// Opens the game's window: an application window of Edge or Chrome (on Linux
// Chromium or Chrome), else the default browser.
#pragma once
#include <string>

namespace kern {
// False with the start error only when even the fallback could not start.
bool openVenster(const std::string& adres, std::string& fout);
}
