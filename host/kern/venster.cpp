/*
 * Tries the browser candidates in order and stops at the first that starts. Each one but the last
 * is skipped when its program file is absent, and only the last one's failure is reported.
 */
#include "venster.h"

#include "../platform/platform.h"
#include "besluiten.h"

namespace kern {

bool openVenster(const std::string& adres, std::string& fout) {
  auto kandidaten = besluit::vensterKandidaten(platform::ditSysteem(), adres, platform::omgeving, platform::zoekInPad);
  for (std::size_t i = 0; i < kandidaten.size(); ++i) {
    const auto& k = kandidaten[i];
    bool terugval = i + 1 == kandidaten.size();
    if (!terugval && !platform::isBestand(k.programma)) continue;
    std::string f;
    if (platform::startLos(k.programma, k.argumenten, f)) return true;
    if (terugval) fout = f;
  }
  return false;
}

}  // namespace kern
