/*
 * Builds the Dutch readme for the player's sound folder: a fixed introduction followed by one line
 * per sound name, with the descriptions aligned in a column.
 */
#include "leesmij.h"

#include <utility>

namespace kern {

std::string leesMijTekst() {
  static const std::pair<const char*, const char*> GELUIDEN[] = {
      {"publiek", "achtergrondpubliek, wordt herhaald"},
      {"publiek2", "tweede laag achtergrondpubliek, wordt herhaald"},
      {"druk", "opgewonden publiek, wordt herhaald (ook gebruikt voor het \"oooh\")"},
      {"doelpunt", "gejuich bij een doelpunt"},
      {"feest", "feestgedruis en applaus"},
      {"aftrap", "publiek bij de aftrap"},
      {"eindsignaal", "laatste fluitsignaal"},
      {"fluit", "fluit van de scheidsrechter"},
      {"fluit2", "lang fluitsignaal (rust)"},
      {"boe", "boegeroep"},
      {"reactie", "korte reactie van het publiek, bijvoorbeeld bij een redding"},
      {"strafschop", "publiek bij een strafschop voor de thuisploeg"},
      {"koor1 tot en met koor10", "spreekkoren en liederen"},
      {"muziek1 en muziek2", "achtergrondmuziek op de managerschermen"},
  };
  std::string t =
      "Eigen stadiongeluiden voor Trivelo 2027\n"
      "\n"
      "Zet hier je eigen opnames neer om de ingebouwde te vervangen. Geef het bestand\n"
      "een van de namen hieronder, met de extensie .mp3, .ogg, .wav, .m4a of .flac.\n"
      "Start Trivelo 2027 daarna opnieuw.\n"
      "\n";
  std::size_t i = 0;
  for (auto& [naam, uitleg] : GELUIDEN) {
    // The counter is read before it is incremented, so the first twelve names use column 13 and
    // the last two, long range names, use column 26.
    std::size_t kolom = i++ < 12 ? 13 : 26;  // description in column 14, or 27 for the last two
    std::string regel = naam;
    // Pads the name up to the column, but a name at or past it still gets one space: "publiek" (7
    // characters) gets 6 spaces.
    regel.append(kolom > regel.size() ? kolom - regel.size() : 1, ' ');
    t += regel + uitleg + "\n";
  }
  return t;
}

}  // namespace kern
