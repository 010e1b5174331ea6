/*
 * Drives kern::behandel and kern::keurKop with hand-built requests against the fixture's page and
 * checks status, headers and body. API paths need the app's host and token, while the page's own
 * files need only the host. A GET of the document fills in the token, the language and a fresh
 * 16-character page id, and a real navigation clears the close signal. Ping, close and log
 * requests then act on that app state. Further tests cover gzip and byte ranges, own sounds from
 * the data folder, the installation and update endpoints, and how much memory a request may
 * reserve before its body is read.
 */
#include "../kern/web.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "../kern/logboek.h"
#include "hulp.h"

using hulp::kop;
using hulp::Opstelling;

namespace {
std::string leesAlles(const std::string& pad) {
  std::ifstream f(pad, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}
// Writes inhoud as the whole file, replacing any earlier content.
void schrijf(const std::string& pad, const std::string& inhoud) { std::ofstream(pad, std::ios::binary) << inhoud; }
}  // namespace

TEST(Web, WachterVoorApiEnNiet) {
  Opstelling o;
  kern::Verzoek v;
  v.methode = "GET";
  v.doel = "/api/ping?p=1";
  v.hostKop = "127.0.0.2:4321";
  v.tokenKop = o.app.token;
  auto a = kern::behandel(o.pagina, v);
  EXPECT_EQ(a.status, 403);
  EXPECT_EQ(a.eigen, "niet toegestaan\n");

  v.hostKop = "localhost:4321";
  // localhost with the right port passes, and ping answers 204.
  EXPECT_EQ(kern::behandel(o.pagina, v).status, 204);

  v.tokenKop = "";  // no header, no query key
  EXPECT_EQ(kern::behandel(o.pagina, v).status, 403);
  v.doel = "/api/ping?p=1&t=" + o.app.token;  // query key when the header is empty
  EXPECT_EQ(kern::behandel(o.pagina, v).status, 204);
  v.tokenKop = "fout";  // a header that is present wins over the query key
  EXPECT_EQ(kern::behandel(o.pagina, v).status, 403);

  // The page's own files need no token.
  EXPECT_EQ(o.vraag("GET", "/index.html", "", false).status, 200);
  EXPECT_EQ(o.vraag("GET", "/stijl.css", "", false).status, 200);
}

TEST(Web, DocumentPlaatshouders) {
  Opstelling o;
  // The document is fetched without a token; / serves index.html with its placeholders filled in.
  auto a = o.vraag("GET", "/", "", false);
  EXPECT_EQ(kop(a, "Content-Type"), "text/html; charset=utf-8");
  EXPECT_EQ(kop(a, "Cache-Control"), "no-store");
  EXPECT_EQ(kop(a, "X-Content-Type-Options"), "nosniff");
  std::string d = a.eigen;
  EXPECT_NE(d.find("TRIVELO_TOKEN = \"" + o.app.token + "\""), std::string::npos);
  EXPECT_NE(d.find("// __TRIVELO_TOKEN__"), std::string::npos);  // only the first occurrence
  // The fresh folder has no instellingen.json, so the language is empty.
  EXPECT_NE(d.find("TRIVELO_TAAL = \"\""), std::string::npos);
  // The page id is 16 characters and appears in the document; each new document request makes a
  // new one.
  std::string id1 = o.app.pagina;
  EXPECT_EQ(id1.size(), 16u);
  EXPECT_NE(d.find(id1), std::string::npos);
  o.vraag("GET", "/index.html", "", false);
  EXPECT_NE(o.app.pagina, id1);
}

TEST(Web, TaalUitInstellingen) {
  struct Geval {
    const char* inhoud;
    const char* taal;
  } gevallen[] = {
      {R"({"taal":"en"})", "en"},   {R"({"taal":"nl","x":[1,2]})", "nl"}, {R"({"taal":"EN"})", ""},
      {R"({"taal":"de"})", ""},     {R"({"a":{"taal":"en"}})", ""},       {"{kapot", ""},
      {R"(["taal","en"])", ""},
  };
  // Each case gets a fresh fixture, so each file is read by its own first document request. Only a
  // top-level lowercase en or nl is used; nested, unknown, other-case or broken content gives an
  // empty language.
  for (auto& g : gevallen) {
    Opstelling o;
    schrijf(o.map.pad + "/instellingen.json", g.inhoud);
    auto d = o.vraag("GET", "/", "", false).eigen;
    EXPECT_NE(d.find(std::string("TRIVELO_TAAL = \"") + g.taal + "\""), std::string::npos) << g.inhoud;
  }
  // Deep nesting does not break the reader.
  Opstelling o;
  // 200000 nested brackets on each side still give a served document.
  schrijf(o.map.pad + "/instellingen.json", std::string(200000, '[') + std::string(200000, ']'));
  EXPECT_EQ(o.vraag("GET", "/", "", false).status, 200);
}

TEST(Web, HerladenEnSluitsignaal) {
  Opstelling o;
  o.vraag("GET", "/", "", false);
  std::string oud = o.app.pagina;
  // Reload: the new document first, then the old page's close signal.
  o.vraag("GET", "/", "", false);
  // The second document replaced the page id, so the close carrying oud is answered 204 but leaves
  // sluitSinds at 0.
  EXPECT_EQ(o.vraag("POST", "/api/sluit?p=" + oud).status, 204);
  EXPECT_EQ(o.app.sluitSinds, 0);  // ignored: a replaced page
  // The other order: the close signal is accepted, the new document clears it.
  std::string huidig = o.app.pagina;
  // A close with the current id stamps sluitSinds with the clock, o.nu, and the next document
  // request sets it back to 0.
  o.vraag("POST", "/api/sluit?p=" + huidig);
  EXPECT_EQ(o.app.sluitSinds, o.nu);
  o.vraag("GET", "/", "", false);
  EXPECT_EQ(o.app.sluitSinds, 0);
}

TEST(Web, PingNeemtPaginaOverNaOvername) {
  Opstelling o;
  // No document has been fetched yet, so there is no page id.
  EXPECT_TRUE(o.app.pagina.empty());
  o.nu += 5000;
  // While no id is set, a ping adopts its p value and counts as a sign of life at the current
  // clock.
  o.vraag("GET", "/api/ping?p=abc123");
  EXPECT_EQ(o.app.pagina, "abc123");
  EXPECT_EQ(o.app.laatstZien, o.nu);
  o.vraag("GET", "/api/ping?p=ander");
  EXPECT_EQ(o.app.pagina, "abc123");  // only adopted while empty
}

TEST(Web, PaginaLogGrenzen) {
  Opstelling o;
  std::string logPad = o.map.pad + "/trivelo.log";
  logboek::open(logPad, false);
  // The body is trimmed, its line breaks become ' | ', and the line is written with the prefix
  // 'venster: '.
  EXPECT_EQ(o.vraag("POST", "/api/log", "  eerste\nregel\r\ntwee  ").status, 204);
  kern::Verzoek kapot;
  kapot.methode = "POST";
  kapot.doel = "/api/log";
  kapot.hostKop = o.app.host;
  kapot.tokenKop = o.app.token;
  kapot.lichaamKapot = true;
  // A broken body is still answered 204.
  EXPECT_EQ(kern::behandel(o.pagina, kapot).status, 204);
  // With the count at 3999, one more line is written and the count becomes 4000. The line after
  // that is answered 204 but not written, and the count stays at 4000.
  o.app.logRegels = 3999;
  EXPECT_EQ(o.vraag("POST", "/api/log", "regel 4000").status, 204);
  EXPECT_EQ(o.vraag("POST", "/api/log", "regel 4001").status, 204);
  logboek::sluit();
  std::string log = leesAlles(logPad);
  EXPECT_NE(log.find("venster: eerste | regel | twee\n"), std::string::npos);
  EXPECT_NE(log.find("venster: regel 4000"), std::string::npos);
  EXPECT_EQ(log.find("regel 4001"), std::string::npos);
  EXPECT_EQ(o.app.logRegels, 4000);
}

TEST(Web, BereikEnGzip) {
  std::string groot(100000, 'x');
  // A repeating alphabet compresses well, so the gzip answer must be under a tenth of the 100000
  // plain bytes.
  for (std::size_t i = 0; i < groot.size(); ++i) groot[i] = static_cast<char>('a' + i % 26);
  Opstelling o({{"data.js", {groot, true}}});
  kern::Verzoek v;
  v.methode = "GET";
  v.doel = "/data.js";
  v.hostKop = o.app.host;
  v.acceptEncoding = "gzip, deflate, br";
  auto a = kern::behandel(o.pagina, v);
  EXPECT_EQ(a.status, 200);
  EXPECT_EQ(kop(a, "Content-Encoding"), "gzip");
  EXPECT_LT(a.lichaam().size(), groot.size() / 10);

  v.acceptEncoding = "";
  // Without gzip in Accept-Encoding, the plain bytes come back with the JavaScript type.
  a = kern::behandel(o.pagina, v);
  EXPECT_EQ(a.lichaam(), groot);
  EXPECT_EQ(kop(a, "Content-Type"), "text/javascript; charset=utf-8");

  v.acceptEncoding = "gzip";
  struct Geval {
    const char* bereik;
    int status;
    std::size_t begin, lengte;
    const char* contentRange;
  } gevallen[] = {
      {"bytes=0-9", 206, 0, 10, "bytes 0-9/100000"},
      {"bytes=99990-", 206, 99990, 10, "bytes 99990-99999/100000"},
      {"bytes=-5", 206, 99995, 5, "bytes 99995-99999/100000"},
      {"bytes=99999-200000", 206, 99999, 1, "bytes 99999-99999/100000"},
      {"bytes=100000-", 416, 0, 0, "bytes */100000"},
      {"bytes=5-1", 200, 0, 100000, ""},
      {"bytes=0-1,5-6", 200, 0, 100000, ""},
  };
  for (auto& g : gevallen) {
    v.bereik = g.bereik;
    a = kern::behandel(o.pagina, v);
    EXPECT_EQ(a.status, g.status) << g.bereik;
    EXPECT_EQ(kop(a, "Content-Range"), g.contentRange) << g.bereik;
    EXPECT_EQ(kop(a, "Content-Encoding"), "") << g.bereik;  // ranges come from the plain form
    // The body of a 416 answer is not compared.
    if (g.status != 416) EXPECT_EQ(a.lichaam(), groot.substr(g.begin, g.lengte)) << g.bereik;
  }
}

TEST(Web, OnbekendeBestandenEnPaden) {
  Opstelling o;
  // A path with .., a folder path, an unknown API path and a doubled slash all give 404 with the
  // default text.
  for (auto pad : {"/bestaat-niet.js", "/../versie.js", "/geluid/", "/api/onbekend", "/engine/", "//versie.js"}) {
    auto a = o.vraag("GET", pad);
    EXPECT_EQ(a.status, 404) << pad;
    EXPECT_EQ(a.eigen, "404 page not found\n") << pad;
  }
  EXPECT_EQ(o.vraag("GET", "/versie%2Ejs", "", false).status, 200);  // percent-decoded
}

TEST(Web, EigenGeluiden) {
  Opstelling o;
  std::string map = o.map.pad + "/geluiden";
  std::filesystem::create_directory(map);
  // Without an own file the built-in sound is served.
  EXPECT_EQ(o.vraag("GET", "/geluid/publiek.ogg", "", false).lichaam(), "OggS-ingebouwd");
  // A folder with a sound's name is passed over; the next extension counts.
  std::filesystem::create_directory(map + "/publiek.mp3");
  schrijf(map + "/publiek.wav", "RIFF-eigen");
  auto a = o.vraag("GET", "/geluid/publiek.ogg", "", false);
  EXPECT_EQ(a.lichaam(), "RIFF-eigen");
  // The type follows the own file's extension, not the requested one.
  EXPECT_EQ(kop(a, "Content-Type"), "audio/wav");
  EXPECT_EQ(kop(a, "Cache-Control"), "no-store");
  // Names with capitals or hyphens never look in the player's folder.
  schrijf(map + "/koor-1.ogg", "eigen");
  EXPECT_EQ(o.vraag("GET", "/geluid/Publiek.ogg", "", false).status, 404);
  EXPECT_EQ(o.vraag("GET", "/geluid/koor-1.ogg", "", false).status, 404);
  kern::Verzoek v;
  v.methode = "GET";
  v.doel = "/geluid/publiek.mp3";
  v.hostKop = o.app.host;
  // The requested extension does not decide: publiek.mp3 also finds publiek.wav, and bytes=5-
  // skips RIFF- to leave eigen with 206.
  v.bereik = "bytes=5-";
  a = kern::behandel(o.pagina, v);
  EXPECT_EQ(a.status, 206);
  EXPECT_EQ(a.lichaam(), "eigen");
  // An empty own file has no last bytes to give.
  schrijf(map + "/stil.ogg", "");
  v.doel = "/geluid/stil.ogg";
  v.bereik = "bytes=-5";
  a = kern::behandel(o.pagina, v);
  EXPECT_EQ(a.status, 416);
  EXPECT_EQ(kop(a, "Content-Range"), "bytes */0");
}

TEST(Web, InstallatieEnUpdate) {
  Opstelling o;
  // netGeinstalleerd is a namespace-level flag. The first /api/installatie answer reports it as
  // net:true, and later answers leave it out.
  kern::netGeinstalleerd = true;
  auto a = o.vraag("GET", "/api/installatie");
  EXPECT_EQ(a.status, 200);
  EXPECT_EQ(kop(a, "Content-Type"), "application/json; charset=utf-8");
  EXPECT_NE(a.eigen.find("\"net\":true"), std::string::npos);
  EXPECT_EQ(o.vraag("GET", "/api/installatie").eigen.find("net"), std::string::npos);  // once only
  // A switch request by POST answers with fout set to onmogelijk in the JSON body.
  EXPECT_NE(o.vraag("POST", "/api/installatie?wissel=1").eigen.find("\"fout\":\"onmogelijk\""), std::string::npos);
  EXPECT_EQ(o.vraag("PUT", "/api/installatie").status, 405);

  a = o.vraag("GET", "/api/update");
  EXPECT_EQ(a.status, 200);
  EXPECT_EQ(kop(a, "Cache-Control"), "no-store");
  // The build id comes from the fixture's versie.js. No newer build is known, so nieuw is null.
  EXPECT_NE(a.eigen.find("\"bouw\":\"202612011000\""), std::string::npos);
  EXPECT_NE(a.eigen.find("\"nieuw\":null"), std::string::npos);
  EXPECT_EQ(o.vraag("DELETE", "/api/update").status, 405);
  struct Geval {
    std::string lichaam;
    int status;
    const char* tekst;
  } gevallen[] = {
      {"{", 400, "ongeldige gegevens\n"},
      {"", 400, "ongeldige gegevens\n"},
      {std::string(4097, ' ') + "{}", 400, "ongeldige gegevens\n"},
      {R"({"actie":"dans"})", 400, "onbekende actie\n"},
      {"[]", 400, "onbekende actie\n"},
      {R"({"actie":"zoek","stil":true,"extra":1})", 200, nullptr},
  };
  // Broken JSON, an empty body and a body of 4097 spaces before {} give ongeldige gegevens. Valid
  // JSON without a known actie gives onbekende actie, and actie zoek is accepted even with extra
  // fields.
  for (auto& g : gevallen) {
    a = o.vraag("POST", "/api/update", g.lichaam);
    EXPECT_EQ(a.status, g.status) << g.lichaam.substr(0, 40);
    if (g.tekst) EXPECT_EQ(a.eigen, g.tekst);
  }
}

TEST(Web, InhoudTypesUitVasteTabel) {
  // The type is chosen by the extension of the final path segment, case-insensitively; a dot in a
  // folder name does not count.
  EXPECT_EQ(kern::inhoudType("a/b.JS"), "text/javascript; charset=utf-8");
  EXPECT_EQ(kern::inhoudType("x.flac"), "audio/flac");
  EXPECT_EQ(kern::inhoudType("x.onbekend"), "application/octet-stream");
  EXPECT_EQ(kern::inhoudType("map.v2/zonder"), "application/octet-stream");
}

TEST(Web, WachterOpDeKoppenAlleen) {
  Opstelling o;
  const std::string tok = o.app.token;
  struct Geval {
    const char* methode;
    std::string doel, host, token;
    int status;  // 0: let through to read the body
  } gevallen[] = {
      {"PUT", "/api/opslag/spel", "127.0.0.2:4321", tok, 403},
      {"PUT", "/api/opslag/spel", "evil.example", tok, 403},
      {"PUT", "/api/opslag/spel", o.app.host, "", 403},
      {"PUT", "/api/opslag/spel", o.app.host, std::string(32, 'b'), 403},
      {"PUT", "/api/opslag/spel?t=" + std::string(32, 'b'), o.app.host, "", 403},
      {"POST", "/api/log", o.app.host, "", 403},
      {"PUT", "/api/opslag/spel6", o.app.host, tok, 404},
      {"PUT", "/api/opslag/spel", o.app.host, tok, 0},
      {"PUT", "/api/opslag/spel?t=" + tok, "localhost:4321", "", 0},
      {"GET", "/", o.app.host, "", 0},
      {"GET", "/", "evil.example", "", 403},
  };
  for (auto& g : gevallen) {
    kern::Verzoek v;
    v.methode = g.methode;
    v.doel = g.doel;
    v.hostKop = g.host;
    v.tokenKop = g.token;
    // keurKop judges only the method, target and headers, before the body is read; an empty result
    // means the request may go on. Host and token failures give 403, and an unknown storage key
    // gives 404 already at this stage.
    auto a = kern::keurKop(o.pagina, v);
    EXPECT_EQ(a ? a->status : 0, g.status) << g.doel << " " << g.host;
  }
  // The guard changes nothing: no document, no file, no sign of life.
  EXPECT_TRUE(o.app.pagina.empty());
  EXPECT_FALSE(std::filesystem::exists(o.map.pad + "/spel.json"));
}

TEST(Web, GeheugenPerVerzoek) {
  // MB32 is the storage limit, OPSLAG_MAX.
  constexpr std::size_t MB32 = kern::OPSLAG_MAX;
  struct Geval {
    const char* methode;
    const char* doel;
    std::optional<std::uint64_t> lengte;  // none: the body comes in chunks
    std::size_t nodig;
  } gevallen[] = {
      {"PUT", "/api/opslag/spel", 30000000, 30000000},
      {"PUT", "/api/opslag/spel", std::nullopt, MB32},
      {"PUT", "/api/opslag/spel", 100, 0},
      {"GET", "/api/opslag/spel", 0, MB32},  // the stored document is read whole
      {"POST", "/api/log", std::nullopt, 0},
      {"GET", "/data.js", 0, 0},
      {"DELETE", "/api/opslag/spel", 0, 0},
  };
  // A storage PUT of 30000000 declared bytes reserves that amount, while 100 declared bytes
  // reserve nothing. A chunked storage PUT reserves the full limit, and a storage GET reserves it
  // too. Log, file and DELETE requests reserve nothing.
  for (auto& g : gevallen) EXPECT_EQ(kern::geheugenNodig(g.methode, g.doel, g.lengte), g.nodig) << g.methode << g.doel;
}

TEST(Web, AlleenDeNavigatieIsDePagina) {
  Opstelling o;
  o.vraag("GET", "/", "", false);
  const std::string echt = o.app.pagina;
  o.vraag("POST", "/api/sluit?p=" + echt);
  ASSERT_EQ(o.app.sluitSinds, o.nu);
  o.nu += 1000;
  // An image tag or a frame on another page asks for the document.
  for (auto [dest, mode] : {std::pair{"image", "no-cors"}, {"iframe", "navigate"}, {"script", "no-cors"}}) {
    kern::Verzoek v;
    v.methode = "GET";
    v.doel = "/";
    v.hostKop = o.app.host;
    v.fetchDest = dest;
    v.fetchMode = mode;
    auto a = kern::behandel(o.pagina, v);
    EXPECT_EQ(a.status, 200);
    EXPECT_EQ(a.eigen.find(echt), std::string::npos) << dest;  // a page id of its own that counts for nothing
  }
  EXPECT_EQ(o.app.pagina, echt);
  EXPECT_EQ(o.app.sluitSinds, o.nu - 1000);  // the close still holds
  // The player's own navigation is a new page and a sign of life.
  kern::Verzoek nav;
  nav.methode = "GET";
  nav.doel = "/";
  nav.hostKop = o.app.host;
  nav.fetchDest = "document";
  nav.fetchMode = "navigate";
  auto a = kern::behandel(o.pagina, nav);
  EXPECT_NE(o.app.pagina, echt);
  EXPECT_EQ(o.app.sluitSinds, 0);
  // The document also refuses to be shown in a frame, through X-Frame-Options and through
  // frame-ancestors.
  EXPECT_EQ(kop(a, "X-Frame-Options"), "DENY");
  EXPECT_EQ(kop(a, "Content-Security-Policy"), "frame-ancestors 'none'");
}
