// Pure decisions of the host: no clock, no sockets, no system calls. The
// caller passes in what they depend on, so the tests cover them on any
// system, including the Windows rules.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../platform/platform.h"

namespace besluit {

// --- request guard ----------------------------------------------------------
// The Host header must be our own address, or that address with its first
// "127.0.0.1" spelled "localhost".
bool hostToegestaan(const std::string& hostKop, const std::string& eigenHost);
// The header counts when present and non-empty; else the query key `t`.
std::string gegevenToken(const std::string& kop, const std::string& queryT);
// Same length and every byte equal, compared over all bytes without stopping
// early, so the time taken says nothing about where a guess went wrong.
bool tokenKlopt(const std::string& gegeven, const std::string& token);

// --- takeover -------------------------------------------------------------
struct Overname {
  std::string host;   // "127.0.0.1:<port>"
  std::string token;  // 32 characters
};
// TRIVELO_OVERNAME is "<host>|<token>"; anything malformed gives nothing.
std::optional<Overname> leesOvername(const std::string& waarde);

// --- watchdog -------------------------------------------------------------
struct Wacht {
  int64_t laatstZien = 0;  // ms
  int64_t sluitSinds = 0;  // ms; 0 = no close reported
};
enum class Bewaking { door, vensterDicht, stil };
constexpr int64_t SPRONG_MS = 15000;     // longer gap between rounds: the computer slept
constexpr int64_t SLUIT_MS = 5000;       // grace after a close signal
constexpr int64_t STILTE_MS = 180000;    // silence that ends the program
// One round of the watchdog, `vorige` being the previous round's time.
Bewaking bewaakRonde(Wacht& w, int64_t vorige, int64_t nu);

// --- browser window ----------------------------------------------------------
struct Kandidaat {
  std::string programma;
  std::vector<std::string> argumenten;
};
// Application-window browsers to try in order, then the fallback that opens
// the system's default browser (always last). `omgeving` reads a variable,
// `zoek` finds a program on the search path (Linux rules).
std::vector<Kandidaat> vensterKandidaten(platform::Systeem systeem, const std::string& adres,
                                         const std::function<std::string(const std::string&)>& omgeving,
                                         const std::function<std::string(const std::string&)>& zoek);

// --- own sound files -------------------------------------------------------------
// The base name asked for under /geluid/ (up to its last "."), or empty when it
// may not be looked up in the player's folder (only a-z and 0-9 allowed).
std::string eigenGeluidNaam(const std::string& padNaGeluid);
extern const char* const GELUID_EXTENSIES[5];

// --- version ---------------------------------------------------------------------
// From the text of versie.js: the label between the first pair of double
// quotes, and the 12-digit build id of `TRIVELO_BOUW = "…"`.
std::string versieLabel(const std::string& versieJs);
std::string bouwId(const std::string& versieJs);

// --- storage keys -------------------------------------------------------------
bool opslagSleutelGeldig(const std::string& sleutel);

}  // namespace besluit
