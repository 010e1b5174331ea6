// Stored documents: one file per key in the data folder, replaced whole.
#include <map>
#include <memory>
#include <mutex>

#include "../platform/platform.h"
#include "besluiten.h"
#include "diensten.h"
#include "logboek.h"
#include "web.h"

namespace diensten {

namespace {
// One lock per key: two writes of one key never share the temporary file.
std::mutex& sleutelSlot(const std::string& pad) {
  static std::mutex tabelMu;
  static std::map<std::string, std::unique_ptr<std::mutex>> sloten;
  std::lock_guard<std::mutex> slot(tabelMu);
  // operator[] adds an empty entry for a new path; entries are never erased, so each returned
  // mutex stays in place for the process's life.
  auto& m = sloten[pad];
  if (!m) m = std::make_unique<std::mutex>();
  return *m;
}

// Appends its Content-Type to koppen rather than replacing the list, and ends the message with a
// newline.
void tekst(int s, const std::string& bericht, int& status, std::vector<std::pair<std::string, std::string>>& koppen,
           std::string& antwoord) {
  status = s;
  koppen.emplace_back("Content-Type", "text/plain; charset=utf-8");
  antwoord = bericht + "\n";
}
}  // namespace

void opslag(const std::string& map, const std::string& methode, const std::string& sleutel, const std::string& lichaam,
            bool lichaamKapot, int& status, std::vector<std::pair<std::string, std::string>>& koppen,
            std::string& antwoord) {
  // An invalid key is answered like an unknown route, before any path is built from it.
  if (!besluit::opslagSleutelGeldig(sleutel)) return tekst(404, "404 page not found", status, koppen, antwoord);
  const std::string pad = platform::voegSamen(map, sleutel + ".json");
  if (methode == "GET") {
    std::string inhoud;
    bool gelezen;
    {
      std::lock_guard<std::mutex> slot(sleutelSlot(pad));
      // Read under the key's lock so it never overlaps a write or delete of the same key.
      gelezen = platform::leesBestand(pad, inhoud);
    }
    if (!gelezen) {
      // A missing or unreadable document gives 204 with an empty body, not an error.
      status = 204;
      return;
    }
    status = 200;
    koppen.emplace_back("Content-Type", "application/json; charset=utf-8");
    koppen.emplace_back("Cache-Control", "no-store");
    antwoord = std::move(inhoud);
    return;
  }
  if (methode == "PUT") {
    // Refused before touching the disk: a body flagged broken, over OPSLAG_MAX bytes, or not one
    // JSON value.
    if (lichaamKapot || lichaam.size() > kern::OPSLAG_MAX || !besluit::eenJsonWaarde(lichaam))
      return tekst(400, "ongeldige gegevens", status, koppen, antwoord);
    std::string fout;
    bool ok;
    {
      std::lock_guard<std::mutex> slot(sleutelSlot(pad));
      ok = platform::schrijfVeilig(pad, lichaam, fout);
    }
    if (!ok) {
      // The failure detail goes only to the log; the client sees a fixed message.
      logboek::schrijf("opslaan mislukt: " + fout);
      return tekst(500, "opslaan mislukt", status, koppen, antwoord);
    }
    status = 204;
    return;
  }
  // The instellingen document cannot be deleted: its DELETE falls through to the 405 below.
  if (methode == "DELETE" && sleutel != "instellingen") {
    std::string fout;
    bool ok;
    {
      std::lock_guard<std::mutex> slot(sleutelSlot(pad));
      ok = platform::verwijderBestand(pad, fout);
    }
    if (!ok) {
      logboek::schrijf("verwijderen mislukt: " + fout);
      return tekst(500, "verwijderen mislukt", status, koppen, antwoord);
    }
    status = 204;
    return;
  }
  tekst(405, "methode niet toegestaan", status, koppen, antwoord);
}

}  // namespace diensten
