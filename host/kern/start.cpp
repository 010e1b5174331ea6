#include "start.h"

#include <chrono>
#include <string>
#include <thread>

#include "../platform/platform.h"
#include "app.h"
#include "besluiten.h"
#include "blob.h"
#include "leesmij.h"
#include "logboek.h"
#include "server.h"
#include "venster.h"
#include "web.h"

namespace kern {

namespace {

constexpr int OVERNAME_POGINGEN = 120;
constexpr auto OVERNAME_PAUZE = std::chrono::milliseconds(250);

// The watchdog: every second, stop when the page closed or fell silent.
void bewaak(App& app) {
  int64_t vorige = app.klok();
  for (;;) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    if (app.gestopt()) return;
    int64_t nu = app.klok();
    besluit::Bewaking b;
    {
      std::lock_guard<std::mutex> slot(app.mu);
      besluit::Wacht w{app.laatstZien, app.sluitSinds};
      b = besluit::bewaakRonde(w, vorige, nu);
      app.laatstZien = w.laatstZien;
      app.sluitSinds = w.sluitSinds;
    }
    vorige = nu;
    if (b == besluit::Bewaking::vensterDicht) {
      logboek::schrijf("het venster meldde dat het dichtging");
      app.stopNu();
      return;
    }
    if (b == besluit::Bewaking::stil) {
      logboek::schrijf("al drie minuten niets van het venster gehoord");
      app.stopNu();
      return;
    }
  }
}

std::string versieJs(const Blob& blob) {
  const Bestand* b = blob.zoek("versie.js");
  return b ? std::string(blob.platte(*b)) : std::string();
}

}  // namespace

int start(int argc, char** argv) {
  // 1. Only the first argument counts.
  std::string eerste = argc > 1 ? argv[1] : "";
  Blob blob;
  std::string fout;
  bool blobOk = leesBlob(ingebedBlob(), blob, fout);
  if (eerste == "--versie") {
    platform::schrijfUit(besluit::bouwId(blobOk ? versieJs(blob) : "") + "\n");
    return 0;
  }
  if (eerste == "--installeer") {
    // No self-installation in this build: no warnings, failure "onmogelijk".
    platform::schrijfUit("\nonmogelijk\n");
    return 1;
  }
  if (eerste == "--verwijder") {
    // Without self-installation the removal fails with "onmogelijk".
    platform::foutmelding(
        "Trivelo 2027 kon niet helemaal verwijderd worden. Sluit het spel als het nog open staat en probeer het "
        "opnieuw.\n\nTrivelo 2027 could not be removed completely. Close the game if it is still open and try again.");
    return 1;
  }

  // 2. Data folder.
  std::string basis = platform::gebruikersMap();
  std::string map = basis.empty() ? std::string() : platform::voegSamen(basis, "Trivelo");
  if (!platform::maakMap(map, fout)) {
    platform::foutmelding("Trivelo 2027 kan geen map voor opgeslagen spellen maken:\n" + fout);
    return 1;
  }

  // 3. Switches that programs we start must not inherit.
  bool overnameAanwezig = platform::omgevingAanwezig("TRIVELO_OVERNAME");
  std::string overnameWaarde = platform::omgeving("TRIVELO_OVERNAME");
  platform::wisOmgeving("TRIVELO_OVERNAME");
  bool eigenVenster = !platform::omgeving("TRIVELO_EIGEN_VENSTER").empty();
  platform::wisOmgeving("TRIVELO_EIGEN_VENSTER");

  // 4. Log: appended on a takeover, else started afresh.
  logboek::open(platform::voegSamen(map, "trivelo.log"), overnameAanwezig);

  // 5. The installation offer at first start belongs to self-installation,
  //    which this build does not have.

  // 6. Started right after an installation?
  if (!platform::omgeving("TRIVELO_NET_GEINSTALLEERD").empty()) netGeinstalleerd = true;
  platform::wisOmgeving("TRIVELO_NET_GEINSTALLEERD");

  // 7. The run's token.
  std::string token = willekeurigHex(16, fout);
  if (token.empty()) {
    platform::foutmelding("Trivelo 2027 kan niet starten:\n" + fout);
    logboek::sluit();
    return 1;
  }

  // 8. Take over the address of the program this one replaces.
  Server server;
  bool overgenomen = false;
  if (overnameAanwezig) {
    if (auto o = besluit::leesOvername(overnameWaarde)) {
      for (int poging = 0; poging < OVERNAME_POGINGEN && !overgenomen; ++poging) {
        std::string f;
        if (server.luister(o->host, f)) {
          overgenomen = true;
          token = o->token;
        } else {
          std::this_thread::sleep_for(OVERNAME_PAUZE);
        }
      }
      if (!overgenomen) logboek::schrijf("update: het adres van het vorige programma kwam niet vrij; er komt een nieuw venster");
    }
  }
  // 9. Else any free port on the loopback interface.
  if (!overgenomen && !server.luister("127.0.0.1:0", fout)) {
    platform::foutmelding("Trivelo 2027 kan niet starten:\n" + fout);
    logboek::sluit();
    return 1;
  }

  // 10. The player's own sound folder and its read-me.
  std::string geluiden = platform::voegSamen(map, "geluiden");
  std::string genegeerd;
  if (platform::maakMap(geluiden, genegeerd))
    platform::schrijfVeilig(platform::voegSamen(geluiden, "LEES MIJ.txt"), leesMijTekst(), genegeerd);

  // 11. The application record.
  App app;
  app.map_ = map;
  app.token = token;
  app.host = server.adres();
  app.klok = platform::klokMs;
  app.laatstZien = app.klok();

  // 12-13.
  const std::string adres = "http://" + app.host + "/";
  std::string vj = blobOk ? versieJs(blob) : "";
  logboek::schrijf("Trivelo 2027 gestart op " + adres + ", gegevens in " + map + ", versie " + besluit::versieLabel(vj) +
                   " (" + besluit::bouwId(vj) + ")");

  // 14. Clean-up after an update and the shortcut refresh belong to the
  //     update service and self-installation, which this build does not have.

  // 15. The request handler and the server.
  Pagina pagina;
  if (!blobOk || !maakPagina(pagina, app, blob, fout)) {
    logboek::schrijf("ingebouwde bestanden onbruikbaar: " + fout);
    logboek::sluit();
    return 1;
  }
  server.dien([&pagina](const Verzoek& v) { return behandel(pagina, v); },
              [&pagina](const Verzoek& v) { return keurKop(pagina, v); });

  // 16. The window.
  if (overgenomen && !eigenVenster) {
    logboek::schrijf("update: venster van het vorige programma overgenomen");
  } else if (!platform::omgeving("TRIVELO_GEEN_VENSTER").empty()) {
    platform::schrijfUit(adres + "\n");
  } else if (!openVenster(adres, fout)) {
    logboek::schrijf("venster openen mislukt: " + fout);
    std::thread([adres] {
      platform::foutmelding("Trivelo 2027 kon geen venster openen. Open zelf een browser en ga naar:\n" + adres);
    }).detach();
  }

  // 17. The watchdog.
  std::thread wachter([&app] { bewaak(app); });

  // 18. Wait for the stop.
  app.wachtOpStop();
  logboek::schrijf("venster gesloten, Trivelo 2027 stopt");
  server.stop();
  logboek::sluit();
  wachter.join();  // it has returned or sees the stop within a second; it must not outlive `app`
  return 0;
}

}  // namespace kern
