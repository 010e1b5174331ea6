// Pure decisions of the host: no clock, no sockets, no system calls. The
// caller passes in what they depend on, so the tests cover them on any
// system, including the Windows rules.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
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

// Content-Length and Transfer-Encoding as sent (every header of that name, in
// order). Valid: no body headers; one Content-Length of digits only; or one
// Transfer-Encoding "chunked" without a Content-Length. Anything else (a list,
// a repeat, both together, another coding) is a malformed request, because
// two readers could then disagree on where the body ends.
bool lengteKoppenGeldig(const std::vector<std::string>& contentLength, const std::vector<std::string>& transferEncoding);

// --- the page ----------------------------------------------------------------
// Whether a request for the start document is the player opening the page: a
// top-level navigation. Browsers say what a request is for in Sec-Fetch-Dest
// and Sec-Fetch-Mode; an image tag or a frame on another site asking for the
// document is not a new page and no sign of life. A request without these
// headers (an older browser) counts.
bool isPaginaNavigatie(const std::string& fetchDest, const std::string& fetchMode);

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

// --- stored documents -----------------------------------------------------------
// True when every byte of `tekst` belongs to exactly one JSON value, with only
// JSON white space (space, tab, line feed, carriage return) around it. Strict:
// a NUL or anything else after the value, a byte-order mark before it, and
// bytes that are not UTF-8 all refuse the document, because the page must be
// able to read back exactly what was stored. Numbers of any size are accepted
// as the grammar allows (the page reads 1e400 as Infinity, and never writes
// one); escapes of lone surrogates are accepted as JavaScript writes them.
// Reads without recursion: no nesting depth can break it.
bool eenJsonWaarde(std::string_view tekst);
// The settings document's top-level "taal" (the last one, as the page reads
// it) when the whole document passes eenJsonWaarde and it is a text; else empty.
std::string taalUitInstellingen(std::string_view tekst);

// --- text ------------------------------------------------------------------------
// Length of the well-formed UTF-8 character at s[i] (1 to 4) with its code
// point, or 0 when the bytes there are not one: overlong forms, surrogates
// and code points above U+10FFFF are not.
std::size_t utf8Teken(std::string_view s, std::size_t i, char32_t& teken);
// A log line made safe to write: line breaks become " | ", a tab a space, and
// every other control character (C0, DEL, C1), the Unicode line and paragraph
// separators and the bidirectional overrides become U+FFFD, as does every byte
// that is not part of well-formed UTF-8. The log stays one line per message,
// valid UTF-8, and cannot move a terminal's cursor or reorder what it shows.
std::string logTekst(std::string_view regel);

}  // namespace besluit
