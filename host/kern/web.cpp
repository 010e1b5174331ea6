/*
 * Turns one parsed request into an answer without any socket: behandel runs keurKop's host and
 * token guard, then dispatches by decoded path to the /api/ routes, the page document, the
 * player's own sound files or the files embedded in the Blob. maakPagina must run first, because
 * it fills the Pagina with the App and Blob pointers and with a document that already holds the
 * token. The document, ping and close routes share the App's page id, last-seen time and close
 * time under app.mu, and the log route counts its lines under the same lock. Static bodies can be
 * narrowed by a Range header through pasBereikToe, and gzip-stored embedded files go out
 * compressed when the client accepts that.
 */
#include "web.h"

#include <algorithm>
#include <cctype>

#include "../platform/platform.h"
#include "besluiten.h"
#include "diensten.h"
#include "logboek.h"

namespace kern {

namespace {

// Plain-text answer with a trailing newline, used for the refusals and errors (403, 404, 405, 500
// and any status from the update service).
Antwoord tekstAntwoord(int status, const std::string& bericht) {
  Antwoord a;
  a.status = status;
  a.zet("Content-Type", "text/plain; charset=utf-8");
  a.eigen = bericht + "\n";
  return a;
}

// Only a status: no headers and an empty body, as the 204 routes give.
Antwoord leeg(int status) {
  Antwoord a;
  a.status = status;
  return a;
}

// Only the part before "?" is decoded, and "+" stays as it is, so "/a%20b?x=1" gives "/a b";
// lichaamLimiet, keurKop, geheugenNodig and behandel all route on this same path.
std::string padVan(std::string_view doel) {
  std::size_t q = doel.find('?');
  return procentDecodeer(doel.substr(0, q), false);
}

// A missing or unreadable settings file, or any language other than "nl" or "en", gives empty
// text, which then fills the page's language placeholder.
std::string opgeslagenTaal(const App& app) {
  std::string inhoud;
  if (!platform::leesBestand(platform::voegSamen(app.map_, "instellingen.json"), inhoud)) return std::string();
  std::string taal = besluit::taalUitInstellingen(inhoud);
  return taal == "nl" || taal == "en" ? taal : std::string();
}

// Only the first occurrence is replaced; when the placeholder is absent the text stays unchanged.
void vervangEerste(std::string& s, const std::string& wat, const std::string& door) {
  std::size_t p = s.find(wat);
  if (p != std::string::npos) s.replace(p, wat.size(), door);
}

// Every load draws a fresh random page id and writes it into the document, but only a page
// navigation records it as app.pagina; /api/sluit ignores close signals that carry another id. The
// error text of willekeurigHex is not read here.
Antwoord document(Pagina& p, const Verzoek& v) {
  App& app = *p.app;
  std::string fout;
  std::string id = willekeurigHex(8, fout);
  // Only the player opening the page makes a new page and a sign of life; a
  // tag on some other page that loads the document gets a copy that counts
  // for nothing, so the real window's close signal still holds.
  if (besluit::isPaginaNavigatie(v.fetchDest, v.fetchMode)) {
    app.gezien();
    std::lock_guard<std::mutex> slot(app.mu);
    // Recording a new id makes the close signal of any older window count as coming from a
    // replaced page.
    app.pagina = id;
  }
  Antwoord a;
  a.zet("Content-Type", "text/html; charset=utf-8");
  // The document carries the token: no other site may show it in a frame.
  a.zet("X-Frame-Options", "DENY");
  a.zet("Content-Security-Policy", "frame-ancestors 'none'");
  // The copy already carries the token from maakPagina; only the language and the page id are
  // filled in per request.
  a.eigen = p.document;
  vervangEerste(a.eigen, "__TRIVELO_TAAL__", opgeslagenTaal(app));
  vervangEerste(a.eigen, "__TRIVELO_PAGINA__", id);
  return a;
}

// A body that the server may send as is or narrowed to a byte range.
void zetLichaam(const Verzoek& v, Antwoord& a, std::string_view volledig, std::string eigen, bool gebruikEigen) {
  // Both sources must have the same length: pasBereikToe measures volledig, and then the slice is
  // cut from eigen on 206, the body is left empty on 416, or eigen is moved in whole. Without
  // gebruikEigen the answer only views volledig, which must outlive it.
  a.zet("Accept-Ranges", "bytes");
  std::size_t begin = 0, lengte = volledig.size();
  pasBereikToe(v.bereik, volledig.size(), a, begin, lengte);
  if (gebruikEigen) {
    a.eigen = a.status == 206 ? eigen.substr(begin, lengte) : (a.status == 416 ? std::string() : std::move(eigen));
  } else {
    a.gebruiktVast = true;
    a.vast = a.status == 416 ? std::string_view() : volledig.substr(begin, lengte);
  }
}

// False sends behandel on to the embedded files: that happens when besluit::eigenGeluidNaam
// refuses the name after "/geluid/" or when no file with any of the listed extensions can be read.
// The extensions are tried in table order and the first readable file wins.
bool eigenGeluid(Pagina& p, const Verzoek& v, const std::string& pad, Antwoord& a) {
  std::string naam = besluit::eigenGeluidNaam(pad.substr(std::string("/geluid/").size()));
  if (naam.empty()) return false;
  // The player's sounds live in the "geluiden" folder inside app.map_.
  std::string map = platform::voegSamen(p.app->map_, "geluiden");
  for (const char* ext : besluit::GELUID_EXTENSIES) {
    std::string bestand = platform::voegSamen(map, naam + ext);
    if (!platform::isBestand(bestand)) continue;
    std::string inhoud;
    if (!platform::leesBestand(bestand, inhoud)) continue;
    a.zet("Content-Type", inhoudType(bestand));
    std::string_view zicht = inhoud;  // only its size is read once the text has moved
    zetLichaam(v, a, zicht, std::move(inhoud), true);
    return true;
  }
  return false;
}

// Case is ignored, and only the text from the first "gzip" up to the next comma is judged, with
// its spaces removed: "gzip" and "gzip;q=1" accept, and so does "gzip;q=0.5", because ";q=0." is
// allowed.
bool aanvaardtGzip(const std::string& ae) {
  std::string s = ae;
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  std::size_t p = s.find("gzip");
  if (p == std::string::npos) return false;
  // "gzip;q=0" refuses it.
  std::size_t einde = s.find(',', p);
  std::string deel = s.substr(p, einde == std::string::npos ? std::string::npos : einde - p);
  deel.erase(std::remove(deel.begin(), deel.end(), ' '), deel.end());
  return deel.find(";q=0") == std::string::npos || deel.find(";q=0.") != std::string::npos;
}

Antwoord ingebed(Pagina& p, const Verzoek& v, const std::string& pad) {
  // The leading "/" is dropped, so "/css/a.css" looks up "css/a.css" in the Blob.
  std::string naam = pad.substr(1);
  // Only plain names below the root: no empty, "." or ".." segments.
  bool netjes = !naam.empty() && naam.back() != '/';
  // b steps one past each slash. The trailing-slash test above ensures that the last segment ends
  // at naam.size(), after which b passes the end and the loop stops. A backslash anywhere in a
  // segment also gives 404 before any lookup, as do "a//b" and "a/../b".
  for (std::size_t b = 0; netjes && b <= naam.size();) {
    std::size_t e = naam.find('/', b);
    if (e == std::string::npos) e = naam.size();
    std::string_view seg(naam.data() + b, e - b);
    if (seg.empty() || seg == "." || seg == ".." || seg.find('\\') != std::string_view::npos) netjes = false;
    b = e + 1;
  }
  const Bestand* b = netjes ? p.blob->zoek(naam) : nullptr;
  if (!b) return tekstAntwoord(404, "404 page not found");
  Antwoord a;
  a.zet("Content-Type", inhoudType(naam));
  // Vary is set for every gzip-stored file, whichever form this answer takes, so that caches keep
  // the two forms apart.
  if (b->gz) a.zet("Vary", "Accept-Encoding");
  // A Range request always gets plain bytes, because pasBereikToe counts its offsets in the plain
  // file.
  if (b->gz && v.bereik.empty() && aanvaardtGzip(v.acceptEncoding)) {
    a.zet("Content-Encoding", "gzip");
    a.gebruiktVast = true;
    // The stored compressed bytes go out as a view into the Blob, without any Range handling.
    a.vast = b->opgeslagen;
    return a;
  }
  std::string_view plat = p.blob->platte(*b);
  // An empty plain view of a file whose recorded size is not zero is answered with 500 instead of
  // an empty file.
  if (b->grootte != 0 && plat.empty()) return tekstAntwoord(500, "interne fout");
  zetLichaam(v, a, plat, std::string(), false);
  return a;
}

Antwoord paginaLog(Pagina& p, const Verzoek& v) {
  // Bodies that are too long or broken off are dropped without a log line, yet they still get 204,
  // like every other outcome of this route.
  if (v.lichaamKapot || v.lichaam.size() > LOG_MAX) return leeg(204);
  std::string regel = v.lichaam;
  // Whitespace is trimmed at both ends with this fixed set, whatever the locale.
  auto wit = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!regel.empty() && wit(regel.back())) regel.pop_back();
  std::size_t b = 0;
  while (b < regel.size() && wit(regel[b])) ++b;
  regel.erase(0, b);
  std::lock_guard<std::mutex> slot(p.app->mu);
  // Once app.logRegels reaches LOG_REGELS_MAX, every further line is dropped. The count is kept
  // under app.mu, so posts arriving together cannot go past the cap.
  if (p.app->logRegels >= LOG_REGELS_MAX) return leeg(204);
  ++p.app->logRegels;
  logboek::schrijf("venster: " + regel);  // the log turns line breaks and control characters into text
  return leeg(204);
}

}  // namespace

// A "%" followed by two hex digits becomes that byte, and a "%" without two valid digits after it
// ("%zz", or "%4" at the end) is copied as it is. With plusIsSpatie a "+" becomes a space, as in
// query strings, while paths keep their "+".
std::string procentDecodeer(std::string_view s, bool plusIsSpatie) {
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string r;
  r.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    // For "%41" (size 3) at i = 0 the test is 2 < 3, so an escape at the very end is still
    // decoded; i then skips the two digits.
    if (s[i] == '%' && i + 2 < s.size() + 0 && hex(s[i + 1]) >= 0 && hex(s[i + 2]) >= 0) {
      r.push_back(static_cast<char>(hex(s[i + 1]) * 16 + hex(s[i + 2])));
      i += 2;
    } else if (plusIsSpatie && s[i] == '+') {
      r.push_back(' ');
    } else {
      r.push_back(s[i]);
    }
  }
  return r;
}

// Walks the query pair by pair, stopping at any "#", and returns the value of the first pair whose
// decoded key matches; a key without "=" and an absent key both give empty text. Example:
// "/api/x?t=a%2Bb&p=1" with key "t" gives "a+b".
std::string queryWaarde(std::string_view doel, std::string_view sleutel) {
  std::size_t q = doel.find('?');
  if (q == std::string_view::npos) return std::string();
  std::string_view rest = doel.substr(q + 1);
  std::size_t h = rest.find('#');
  if (h != std::string_view::npos) rest = rest.substr(0, h);
  while (!rest.empty()) {
    std::size_t amp = rest.find('&');
    std::string_view paar = rest.substr(0, amp);
    std::size_t is = paar.find('=');
    std::string k = procentDecodeer(paar.substr(0, is), true);
    if (k == sleutel) return is == std::string_view::npos ? std::string() : procentDecodeer(paar.substr(is + 1), true);
    if (amp == std::string_view::npos) break;
    rest = rest.substr(amp + 1);
  }
  return std::string();
}

// Only a dot after the last slash or backslash counts, and the extension is compared in lowercase:
// "img/Logo.PNG" gives image/png, while "v1.2/readme" and any extension not in the table give
// application/octet-stream.
std::string inhoudType(std::string_view pad) {
  static const std::pair<const char*, const char*> TABEL[] = {
      {".html", "text/html; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".json", "application/json; charset=utf-8"},
      {".txt", "text/plain; charset=utf-8"},
      {".md", "text/markdown; charset=utf-8"},
      {".svg", "image/svg+xml"},
      {".png", "image/png"},
      {".jpg", "image/jpeg"},
      {".ico", "image/x-icon"},
      {".woff2", "font/woff2"},
      {".ogg", "audio/ogg"},
      {".oga", "audio/ogg"},
      {".mp3", "audio/mpeg"},
      {".wav", "audio/wav"},
      {".m4a", "audio/mp4"},
      {".flac", "audio/flac"},
      {".webm", "audio/webm"},
  };
  std::size_t punt = pad.rfind('.');
  std::size_t slash = pad.find_last_of("/\\");
  if (punt != std::string_view::npos && (slash == std::string_view::npos || punt > slash)) {
    std::string ext(pad.substr(punt));
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    for (auto& [e, t] : TABEL)
      if (ext == e) return t;
  }
  return "application/octet-stream";
}

// Any header that does not parse leaves the status and the full body unchanged: a missing
// "bytes=", several ranges, no "-", non-digits, more than 18 digits or an end before the start.
void pasBereikToe(const std::string& bereik, std::size_t totaal, Antwoord& a, std::size_t& begin, std::size_t& lengte) {
  begin = 0;
  lengte = totaal;
  if (bereik.rfind("bytes=", 0) != 0) return;
  std::string spec = bereik.substr(6);
  spec.erase(std::remove(spec.begin(), spec.end(), ' '), spec.end());
  if (spec.find(',') != std::string::npos) return;  // several ranges: send the whole file
  std::size_t streep = spec.find('-');
  if (streep == std::string::npos) return;
  std::string links = spec.substr(0, streep), rechts = spec.substr(streep + 1);
  auto getal = [](const std::string& s, unsigned long long& n) {
    // The cap of 18 digits keeps every value stoull sees below 10^18, well within an unsigned long
    // long.
    if (s.empty() || s.size() > 18 || !std::all_of(s.begin(), s.end(), ::isdigit)) return false;
    n = std::stoull(s);
    return true;
  };
  unsigned long long van = 0, tot = 0;
  auto onvervulbaar = [&] {
    a.status = 416;
    a.zet("Content-Range", "bytes */" + std::to_string(totaal));
  };
  // Example on 1000 bytes: "bytes=-500" gives 500-999, and "bytes=-2000" starts at 0; a suffix of
  // 0, or any suffix on an empty body, gives 416.
  if (links.empty()) {  // the last n bytes
    if (!getal(rechts, tot)) return;
    if (tot == 0 || totaal == 0) return onvervulbaar();
    van = tot >= totaal ? 0 : totaal - tot;
    tot = totaal - 1;
  } else {
    if (!getal(links, van)) return;
    // Example on 1000 bytes: "bytes=100-" gives 100-999, and an end past the body is cut to its
    // last byte, so "0-5000" gives 0-999.
    if (rechts.empty()) tot = totaal ? totaal - 1 : 0;
    else if (!getal(rechts, tot) || tot < van) return;
    if (van >= totaal) return onvervulbaar();
    if (tot >= totaal) tot = totaal - 1;
  }
  a.status = 206;
  begin = static_cast<std::size_t>(van);
  // Example: 100-999 gives begin 100, lengte 900 and "bytes 100-999/1000".
  lengte = static_cast<std::size_t>(tot - van + 1);
  a.zet("Content-Range", "bytes " + std::to_string(van) + "-" + std::to_string(tot) + "/" + std::to_string(totaal));
}

// Fails when index.html is missing or its plain view is empty. The Pagina keeps only pointers, so
// the App and the Blob must outlive it. The token fills the first placeholder once here, so every
// document served carries it. versie.js is optional; without it the version fields stay empty.
bool maakPagina(Pagina& p, App& app, const Blob& blob, std::string& fout) {
  p.app = &app;
  p.blob = &blob;
  const Bestand* doc = blob.zoek("index.html");
  if (!doc) {
    fout = "index.html ontbreekt in de ingebouwde bestanden";
    return false;
  }
  std::string_view tekst = blob.platte(*doc);
  if (tekst.empty()) {
    fout = "index.html is onleesbaar";
    return false;
  }
  p.document = std::string(tekst);
  vervangEerste(p.document, "__TRIVELO_TOKEN__", app.token);
  if (const Bestand* vj = blob.zoek("versie.js")) {
    std::string v(blob.platte(*vj));
    p.eigenVersie = besluit::versieLabel(v);
    p.eigenBouw = besluit::bouwId(v);
  }
  return true;
}

// Storage routes accept a body only for PUT and 0 bytes for every other method; the log and update
// routes have their own caps.
std::size_t lichaamLimiet(const std::string& methode, const std::string& doel) {
  std::string pad = padVan(doel);
  if (pad.rfind("/api/opslag/", 0) == 0) return methode == "PUT" ? OPSLAG_MAX : 0;
  if (pad == "/api/log") return LOG_MAX;
  if (pad == "/api/update") return UPDATE_MAX;
  return 65536;  // other routes read no body
}

// The host name is checked for every path, the token only for paths under /api/, taken by
// besluit::gegevenToken from the header or from the "t" query value. A storage key that
// besluit::opslagSleutelGeldig refuses gets 404 before any body is read.
std::optional<Antwoord> keurKop(Pagina& p, const Verzoek& v) {
  App& app = *p.app;
  if (!besluit::hostToegestaan(v.hostKop, app.host)) return tekstAntwoord(403, "niet toegestaan");
  std::string pad = padVan(v.doel);
  if (pad.rfind("/api/", 0) != 0) return std::nullopt;
  std::string token = besluit::gegevenToken(v.tokenKop, queryWaarde(v.doel, "t"));
  if (!besluit::tokenKlopt(token, app.token)) return tekstAntwoord(403, "niet toegestaan");
  if (pad.rfind("/api/opslag/", 0) == 0 && !besluit::opslagSleutelGeldig(pad.substr(std::string("/api/opslag/").size())))
    return tekstAntwoord(404, "404 page not found");
  return std::nullopt;
}

// Example: a PUT to storage that announces 100000 bytes needs 100000, the same upload in chunks
// with no length needs OPSLAG_MAX, and anything up to KLEIN_LICHAAM needs 0. A GET of storage
// always reserves OPSLAG_MAX, the size a stored document may reach.
std::size_t geheugenNodig(const std::string& methode, const std::string& doel, std::optional<std::uint64_t> lengte) {
  if (methode == "GET" && padVan(doel).rfind("/api/opslag/", 0) == 0) return OPSLAG_MAX;
  std::uint64_t n = lengte ? *lengte : lichaamLimiet(methode, doel);
  return n > KLEIN_LICHAAM ? static_cast<std::size_t>(n) : 0;
}

Antwoord behandel(Pagina& p, const Verzoek& v) {
  // A refusal is returned as it stands, so the routes below only see requests with an accepted
  // host and, under /api/, an accepted token.
  if (auto weigering = keurKop(p, v)) return std::move(*weigering);
  App& app = *p.app;
  std::string pad = padVan(v.doel);

  // A ping records the time last seen and clears any pending close time; it adopts its page id
  // only while app.pagina is empty.
  if (pad == "/api/ping") {
    std::string id = queryWaarde(v.doel, "p");
    std::lock_guard<std::mutex> slot(app.mu);
    app.laatstZien = app.klok();
    app.sluitSinds = 0;
    if (app.pagina.empty() && !id.empty()) app.pagina = id;
    return leeg(204);
  }
  if (pad == "/api/sluit") {
    std::string id = queryWaarde(v.doel, "p");
    bool vervangen;
    {
      std::lock_guard<std::mutex> slot(app.mu);
      // A close from a page whose id differs from the recorded one is ignored. With no page
      // recorded, or with the same id, the close time is set. The log line is written after the
      // lock is released.
      vervangen = !app.pagina.empty() && app.pagina != id;
      if (!vervangen) app.sluitSinds = app.klok();
    }
    if (vervangen) logboek::schrijf("sluitsignaal van een vervangen pagina genegeerd");
    return leeg(204);
  }
  if (pad == "/api/log") return paginaLog(p, v);
  if (pad.rfind("/api/opslag/", 0) == 0) {
    Antwoord a;
    std::string sleutel = pad.substr(std::string("/api/opslag/").size());
    // The status, headers and body of storage answers all come from diensten::opslag.
    diensten::opslag(app.map_, v.methode, sleutel, v.lichaam, v.lichaamKapot, a.status, a.koppen, a.eigen);
    return a;
  }
  if (pad == "/api/installatie") {
    if (v.methode != "GET" && v.methode != "POST" && v.methode != "DELETE") return tekstAntwoord(405, "niet toegestaan");
    Antwoord a;
    a.zet("Content-Type", "application/json; charset=utf-8");
    a.eigen = diensten::installatie(p, v.methode, queryWaarde(v.doel, "wissel") == "1");
    return a;
  }
  if (pad == "/api/update") {
    if (v.methode != "GET" && v.methode != "POST") return tekstAntwoord(405, "niet toegestaan");
    Antwoord a;
    std::string fout;
    int status = 200;
    a.eigen = diensten::update(p, v.methode, v.lichaam, v.lichaamKapot, status, fout);
    // Any status other than 200 from diensten::update becomes a plain-text answer with its error
    // text, and the body it built is dropped.
    if (status != 200) return tekstAntwoord(status, fout);
    a.zet("Content-Type", "application/json; charset=utf-8");
    a.zet("Cache-Control", "no-store");
    return a;
  }

  Antwoord a;
  // "/" and "/index.html" give the document; a path under "/geluid/" tries the player's sound
  // files first and then falls back to the embedded files, which also serve every other path.
  if (pad == "/" || pad == "/index.html") a = document(p, v);
  else if (pad.rfind("/geluid/", 0) != 0 || !eigenGeluid(p, v, pad, a)) a = ingebed(p, v, pad);
  // These two headers go on every answer outside /api/, 404 and 500 answers included.
  a.zet("Cache-Control", "no-store");
  a.zet("X-Content-Type-Options", "nosniff");
  return a;
}

}  // namespace kern
