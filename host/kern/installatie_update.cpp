// Installation and update status. This build has no self-installation and no
// update service yet: the status says honestly that neither is possible here,
// and every action answers with the failure code "onmogelijk".
#include <nlohmann/json.hpp>

#include "app.h"
#include "besluiten.h"
#include "diensten.h"
#include "logboek.h"
#include "web.h"

namespace diensten {

namespace {
// A fixed status saying installation is not possible here. "net" is written only when true, so
// otherwise the key is absent.
nlohmann::ordered_json installatieStatus(kern::Pagina& p, bool net) {
  nlohmann::ordered_json s;
  s["mogelijk"] = false;
  s["geinstalleerd"] = false;
  s["hier"] = false;
  s["map"] = "";
  s["versie"] = "";
  s["eigen"] = p.eigenVersie;
  if (net) s["net"] = true;
  return s;
}

nlohmann::ordered_json updateStatus(kern::Pagina& p) {
  nlohmann::ordered_json s;
  s["mogelijk"] = false;
  s["sleutel"] = false;
  s["eigen"] = false;
  s["auto"] = true;
  s["bouw"] = p.eigenBouw;
  s["versie"] = p.eigenVersie;
  s["gezocht"] = "";
  s["bezig"] = "";
  s["procent"] = 0;
  s["nieuw"] = nullptr;
  return s;
}
}  // namespace

std::string installatie(kern::Pagina& p, const std::string& methode, bool /*wissel*/) {
  nlohmann::ordered_json a;
  // Every method other than GET gets ok false with fout "onmogelijk"; the status is still
  // included.
  std::string fout = methode == "GET" ? "" : "onmogelijk";
  // exchange reads and clears the flag in one step, so only the first GET after start reports net;
  // other methods leave the flag set.
  bool net = methode == "GET" && kern::netGeinstalleerd.exchange(false);
  a["ok"] = fout.empty();
  if (!fout.empty()) a["fout"] = fout;
  a["status"] = installatieStatus(p, net);
  return a.dump() + "\n";
}

std::string update(kern::Pagina& p, const std::string& methode, const std::string& lichaam, bool lichaamKapot,
                   int& status, std::string& fout) {
  std::string resultaat;
  if (methode == "POST") {
    nlohmann::json verzoek;
    // The body must pass the same strict one-value check as stored documents before nlohmann
    // parses it; the non-throwing parse still catches anything the library rejects.
    bool geldig = !lichaamKapot && lichaam.size() <= kern::UPDATE_MAX && besluit::eenJsonWaarde(lichaam);
    if (geldig) verzoek = nlohmann::json::parse(lichaam, nullptr, false);
    if (!geldig || verzoek.is_discarded()) {
      status = 400;
      fout = "ongeldige gegevens";
      return std::string();
    }
    std::string actie;
    if (verzoek.is_object() && verzoek.contains("actie") && verzoek["actie"].is_string())
      actie = verzoek["actie"].get<std::string>();
    // A body that is not an object, or has no string "actie", leaves actie empty and is refused as
    // "onbekende actie".
    if (actie != "wis" && actie != "auto" && actie != "zoek" && actie != "sleutel" && actie != "installeer") {
      status = 400;
      fout = "onbekende actie";
      return std::string();
    }
    // Each known action ends as "onmogelijk" and is logged. A GET skips this block and answers ok
    // true.
    resultaat = "onmogelijk";
    logboek::schrijf("update: " + actie + " mislukt: " + resultaat);
  }
  nlohmann::ordered_json a;
  a["ok"] = resultaat.empty();
  if (!resultaat.empty()) a["fout"] = resultaat;
  a["status"] = updateStatus(p);
  return a.dump() + "\n";
}

}  // namespace diensten
