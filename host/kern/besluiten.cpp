/*
 * Implements the host's pure decisions: request-guard checks on Host, token and body-length
 * headers, parsing of the takeover value, one watchdog round, the ordered list of browser commands
 * to try, sound-name and storage-key checks, and version extraction. utf8Teken is the one decoder;
 * logTekst uses it to replace control characters and malformed bytes.
 */
#include "besluiten.h"

#include <cctype>
#include <regex>

namespace besluit {

bool hostToegestaan(const std::string& hostKop, const std::string& eigenHost) {
  if (hostKop == eigenHost) return true;
  const std::string lus = "127.0.0.1";
  std::size_t p = eigenHost.find(lus);
  if (p == std::string::npos) return false;
  std::string alias = eigenHost;
  alias.replace(p, lus.size(), "localhost");
  return hostKop == alias;
}

std::string gegevenToken(const std::string& kop, const std::string& queryT) { return kop.empty() ? queryT : kop; }

bool tokenKlopt(const std::string& gegeven, const std::string& token) {
  if (gegeven.size() != token.size()) return false;
  // volatile makes every OR a real store, so the loop visits each byte pair instead of being cut
  // short once a difference is known; only a length mismatch returns early.
  volatile unsigned char verschil = 0;
  for (std::size_t i = 0; i < token.size(); ++i)
    verschil = static_cast<unsigned char>(verschil | (static_cast<unsigned char>(gegeven[i]) ^
                                                      static_cast<unsigned char>(token[i])));
  return verschil == 0;
}

std::optional<Overname> leesOvername(const std::string& waarde) {
  std::size_t streep = waarde.find('|');
  if (streep == std::string::npos) return std::nullopt;
  Overname o{waarde.substr(0, streep), waarde.substr(streep + 1)};
  if (o.host.rfind("127.0.0.1:", 0) != 0 || o.token.size() != 32) return std::nullopt;
  return o;
}

Bewaking bewaakRonde(Wacht& w, int64_t vorige, int64_t nu) {
  // A gap over SPRONG_MS counts as the computer having slept, so both timers restart. Example:
  // vorige 1000, nu 20000, gap 19000 > 15000; laatstZien becomes 20000 and the round returns door.
  if (nu - vorige > SPRONG_MS) {
    w.laatstZien = nu;
    w.sluitSinds = 0;
  }
  // A reported close wins over silence: sluitSinds 10000 and nu 15001 give 5001 > SLUIT_MS, so
  // vensterDicht is returned even if the page was seen recently.
  if (w.sluitSinds != 0 && nu - w.sluitSinds > SLUIT_MS) return Bewaking::vensterDicht;
  if (nu - w.laatstZien > STILTE_MS) return Bewaking::stil;
  return Bewaking::door;
}

std::vector<Kandidaat> vensterKandidaten(platform::Systeem systeem, const std::string& adres,
                                         const std::function<std::string(const std::string&)>& omgeving,
                                         const std::function<std::string(const std::string&)>& zoek) {
  // These flags go to every application-window candidate; the fallback entries get only the
  // address.
  const std::vector<std::string> args = {"--app=" + adres, "--window-size=1200,900",
                                         "--autoplay-policy=no-user-gesture-required"};
  std::vector<Kandidaat> lijst;
  if (systeem == platform::Systeem::windows) {
    auto voeg = [&](const char* basisVar, const char* rest) {
      std::string basis = omgeving(basisVar);
      if (basis.empty()) return;
      // A base without a trailing separator gets a backslash before the rest of the path; an unset
      // or empty variable adds no candidate.
      if (basis.back() != '\\' && basis.back() != '/') basis += '\\';
      lijst.push_back({basis + rest, args});
    };
    // Edge first, its 32-bit folder before the 64-bit one; Chrome 64-bit first.
    for (const char* v : {"ProgramFiles(x86)", "ProgramFiles", "LocalAppData"})
      voeg(v, "Microsoft\\Edge\\Application\\msedge.exe");
    for (const char* v : {"ProgramFiles", "ProgramFiles(x86)", "LocalAppData"})
      voeg(v, "Google\\Chrome\\Application\\chrome.exe");
    // Appended unconditionally, so the Windows list always ends with a way to open the default
    // browser.
    lijst.push_back({"rundll32", {"url.dll,FileProtocolHandler", adres}});
  } else {
    for (const char* naam : {"chromium", "chromium-browser", "google-chrome-stable", "google-chrome"}) {
      std::string pad = zoek(naam);
      if (!pad.empty()) lijst.push_back({pad, args});
    }
    std::string xdg = zoek("xdg-open");
    // When xdg-open is not found on the path, the bare name is still listed, so the list always
    // has its fallback.
    lijst.push_back({xdg.empty() ? std::string("xdg-open") : xdg, {adres}});
  }
  return lijst;
}

const char* const GELUID_EXTENSIES[5] = {".mp3", ".ogg", ".wav", ".m4a", ".flac"};

std::string eigenGeluidNaam(const std::string& padNaGeluid) {
  std::size_t punt = padNaGeluid.rfind('.');
  // Only the last extension is cut: "koor1.mp3" gives "koor1", while "a.b.mp3" gives "a.b", which
  // then fails on the dot. The extension itself is not checked here.
  std::string naam = punt == std::string::npos ? padNaGeluid : padNaGeluid.substr(0, punt);
  if (naam.empty()) return std::string();
  for (char c : naam)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return std::string();
  return naam;
}

std::string versieLabel(const std::string& versieJs) {
  std::size_t a = versieJs.find('"');
  if (a == std::string::npos) return std::string();
  std::size_t b = versieJs.find('"', a + 1);
  if (b == std::string::npos) return std::string();
  // Text such as a = "b"; gives b. Escapes are not handled and everything after the second quote
  // is ignored.
  return versieJs.substr(a + 1, b - a - 1);
}

std::string bouwId(const std::string& versieJs) {
  // Static, so the pattern is compiled once. Exactly twelve digits between the quotes are
  // required, and the first match anywhere in the text is taken.
  static const std::regex patroon(R"re(TRIVELO_BOUW = "(\d{12})")re");
  std::smatch m;
  if (std::regex_search(versieJs, m, patroon)) return m[1].str();
  return std::string();
}

bool opslagSleutelGeldig(const std::string& s) {
  if (s == "instellingen" || s == "spel" || s == "spel-reserve") return true;
  // Numbered slots "spel2" to "spel5" pass; "spel1", "spel6" and "spel10" do not.
  return s.size() == 5 && s.rfind("spel", 0) == 0 && s[4] >= '2' && s[4] <= '5';
}

}  // namespace besluit

namespace besluit {

namespace {
std::string_view zonderWit(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}
}  // namespace

bool lengteKoppenGeldig(const std::vector<std::string>& contentLength, const std::vector<std::string>& transferEncoding) {
  if (!transferEncoding.empty()) {
    // Transfer-Encoding together with a Content-Length, or sent twice, is refused before its value
    // is read.
    if (!contentLength.empty() || transferEncoding.size() != 1) return false;
    std::string_view te = zonderWit(transferEncoding[0]);
    if (te.size() != 7) return false;
    for (std::size_t i = 0; i < 7; ++i)
      if (std::tolower(static_cast<unsigned char>(te[i])) != "chunked"[i]) return false;
    return true;
  }
  if (contentLength.size() > 1) return false;
  if (contentLength.empty()) return true;
  std::string_view cl = zonderWit(contentLength[0]);
  // An empty value or one over 19 digits is refused. Signs and lists such as "5, 5" then fail the
  // digit test.
  if (cl.empty() || cl.size() > 19) return false;
  for (char c : cl)
    if (c < '0' || c > '9') return false;
  return true;
}

bool isPaginaNavigatie(const std::string& fetchDest, const std::string& fetchMode) {
  // A missing header counts as a navigation; only a present value other than the expected one
  // refuses.
  if (!fetchDest.empty() && fetchDest != "document") return false;
  if (!fetchMode.empty() && fetchMode != "navigate") return false;
  return true;
}

std::size_t utf8Teken(std::string_view s, std::size_t i, char32_t& teken) {
  auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = b(i);
  std::size_t n;
  char32_t min;
  // Lead bytes 0x80 to 0xc1 are continuation bytes or overlong two-byte starts, and 0xf5 to 0xff
  // would exceed U+10FFFF; both fall to the final else and return 0.
  if (c < 0x80) {
    teken = c;
    return 1;
  } else if (c >= 0xc2 && c <= 0xdf) {
    n = 2, min = 0x80, teken = c & 0x1f;
  } else if (c >= 0xe0 && c <= 0xef) {
    n = 3, min = 0x800, teken = c & 0x0f;
  } else if (c >= 0xf0 && c <= 0xf4) {
    n = 4, min = 0x10000, teken = c & 0x07;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xc0) != 0x80) return 0;
    teken = (teken << 6) | (b(i + k) & 0x3f);
  }
  // Example: e0 80 80 decodes to 0, below min 0x800, so the overlong form is refused; ed a0 80
  // gives 0xd800, a surrogate, and is refused too.
  if (teken < min || teken > 0x10ffff || (teken >= 0xd800 && teken <= 0xdfff)) return 0;
  return n;
}

std::string logTekst(std::string_view regel) {
  static const std::string_view VERVANG = "\xef\xbf\xbd";  // U+FFFD
  std::string uit;
  uit.reserve(regel.size());
  for (std::size_t i = 0; i < regel.size();) {
    char c = regel[i];
    if (c == '\r' || c == '\n') {
      // CR LF collapses into one separator: "a\r\nb" becomes "a | b", while "a\n\nb" becomes "a |
      // | b".
      i += (c == '\r' && i + 1 < regel.size() && regel[i + 1] == '\n') ? 2 : 1;
      uit += " | ";
      continue;
    }
    if (c == '\t') {
      uit += ' ';
      ++i;
      continue;
    }
    char32_t t;
    std::size_t n = utf8Teken(regel, i, t);
    bool stuur = n == 0 || t < 0x20 || (t >= 0x7f && t <= 0x9f) || t == 0x2028 || t == 0x2029 ||
                 (t >= 0x202a && t <= 0x202e) || (t >= 0x2066 && t <= 0x2069);
    if (stuur) uit += VERVANG;
    else uit.append(regel.substr(i, n));
    // An invalid byte advances by one, so each such byte becomes its own U+FFFD and the loop
    // always moves on.
    i += n ? n : 1;
  }
  return uit;
}

}  // namespace besluit
