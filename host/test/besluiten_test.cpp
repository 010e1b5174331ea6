/*
 * Table-driven tests of the pure decision functions in namespace besluit, each judged only on its
 * return value. They cover host and token checks, the takeover string, the watchdog round, window
 * launch candidates per platform, own-sound names, version strings from versie.js, storage keys,
 * length headers, page navigation and log-line cleaning. Environment reading and program search
 * are passed in as lambdas over fixed data, so the results do not depend on the machine running
 * the tests.
 */
#include "../kern/besluiten.h"

#include <gtest/gtest.h>

#include <map>

using namespace besluit;

TEST(Wachter, HostNaam) {
  // The host header must equal the server's own host:port exactly, or be localhost with the same
  // port. Another loopback address, another port, a missing port, an empty header or capital
  // letters all fail.
  const std::string eigen = "127.0.0.1:53211";
  struct Geval {
    const char* kop;
    bool toegestaan;
  } gevallen[] = {
      {"127.0.0.1:53211", true},   {"localhost:53211", true},  {"127.0.0.2:53211", false},
      {"localhost:53212", false},  {"localhost", false},       {"127.0.0.1", false},
      {"evil.example:53211", false}, {"", false},              {"LOCALHOST:53211", false},
  };
  for (auto& g : gevallen) EXPECT_EQ(hostToegestaan(g.kop, eigen), g.toegestaan) << g.kop;
}

TEST(Wachter, TokenUitKopOfQuery) {
  EXPECT_EQ(gegevenToken("kop", "query"), "kop");  // the header counts
  EXPECT_EQ(gegevenToken("", "query"), "query");   // empty header: the query key
  EXPECT_EQ(gegevenToken("", ""), "");
  const std::string t(32, 'a');
  // Only an exact match with the 32-character expected token passes; a shorter, longer,
  // one-character-different or empty given token fails.
  EXPECT_TRUE(tokenKlopt(t, t));
  EXPECT_FALSE(tokenKlopt(std::string(31, 'a'), t));
  EXPECT_FALSE(tokenKlopt(std::string(33, 'a'), t));
  EXPECT_FALSE(tokenKlopt(std::string(31, 'a') + "b", t));
  EXPECT_FALSE(tokenKlopt("", t));
}

TEST(Overname, Vormen) {
  const std::string tok(32, 'f');
  auto o = leesOvername("127.0.0.1:4000|" + tok);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->host, "127.0.0.1:4000");
  EXPECT_EQ(o->token, tok);
  // Refused: no separator, a localhost host, a token of 31 or 33 characters, and the empty string.
  for (std::string slecht : {std::string("127.0.0.1:4000") + tok, "localhost:4000|" + tok,
                             "127.0.0.1:4000|" + std::string(31, 'f'), "127.0.0.1:4000|" + std::string(33, 'f'),
                             std::string("")})
    EXPECT_FALSE(leesOvername(slecht)) << slecht;
  // Split at the first "|": a second one makes the token too long.
  EXPECT_FALSE(leesOvername("127.0.0.1:4000|" + tok + "|x"));
}

TEST(Bewaking, Rondes) {
  // bewaakRonde gets the clock of the previous round and of this round, in milliseconds. With
  // laatstZien at 0 and no close reported, the first round just passes.
  Wacht w{0, 0};
  EXPECT_EQ(bewaakRonde(w, 0, 1000), Bewaking::door);
  // 180 s of silence, one round at a time: still alive at exactly 180 s.
  EXPECT_EQ(bewaakRonde(w, 179000, 180000), Bewaking::door);
  // At 181000 the silence is over 180 s, so the verdict is stil.
  EXPECT_EQ(bewaakRonde(w, 180000, 181000), Bewaking::stil);

  // A close signal ends things only after more than 5 s.
  Wacht d{10000, 10000};
  // The close was reported at 10000; at 15000 exactly 5 s have passed, so it is still door, and at
  // 15001 the window counts as closed.
  EXPECT_EQ(bewaakRonde(d, 14000, 15000), Bewaking::door);
  EXPECT_EQ(bewaakRonde(d, 15000, 15001), Bewaking::vensterDicht);

  // A sleep of the computer (gap over 15 s) counts as a sign of life, even
  // when the last ping is older than 180 s and a close was reported.
  Wacht s{0, 5000};
  // The two rounds are 399 s apart, a gap over 15 s, so the round returns door and, as the next
  // checks show, sets laatstZien to now and clears sluitSinds.
  EXPECT_EQ(bewaakRonde(s, 1000, 400000), Bewaking::door);
  EXPECT_EQ(s.laatstZien, 400000);
  EXPECT_EQ(s.sluitSinds, 0);
}

TEST(Venster, WindowsKandidaten) {
  std::map<std::string, std::string> env = {
      {"ProgramFiles(x86)", "C:\\PF86"}, {"ProgramFiles", "C:\\PF"}, {"LocalAppData", "C:\\Users\\a\\AppData\\Local"}};
  auto lees = [&](const std::string& n) { return env.count(n) ? env[n] : std::string(); };
  auto geen = [](const std::string&) { return std::string(); };
  auto k = vensterKandidaten(platform::Systeem::windows, "http://127.0.0.1:1/", lees, geen);
  // With all three base folders set, seven candidates come back in a fixed order: one browser
  // under each base folder, then a second browser under the two program folders, and rundll32 with
  // the URL handler last.
  ASSERT_EQ(k.size(), 7u);
  EXPECT_EQ(k[0].programma, "C:\\PF86\\Microsoft\\Edge\\Application\\msedge.exe");
  EXPECT_EQ(k[1].programma, "C:\\PF\\Microsoft\\Edge\\Application\\msedge.exe");
  EXPECT_EQ(k[2].programma, "C:\\Users\\a\\AppData\\Local\\Microsoft\\Edge\\Application\\msedge.exe");
  EXPECT_EQ(k[3].programma, "C:\\PF\\Google\\Chrome\\Application\\chrome.exe");
  EXPECT_EQ(k[4].programma, "C:\\PF86\\Google\\Chrome\\Application\\chrome.exe");
  EXPECT_EQ(k[6].programma, "rundll32");
  EXPECT_EQ(k[6].argumenten, (std::vector<std::string>{"url.dll,FileProtocolHandler", "http://127.0.0.1:1/"}));
  // Browser candidates get the URL in app mode, a window size and an autoplay flag; the shell
  // fallback gets the plain URL.
  EXPECT_EQ(k[0].argumenten, (std::vector<std::string>{"--app=http://127.0.0.1:1/", "--window-size=1200,900",
                                                       "--autoplay-policy=no-user-gesture-required"}));
  // Empty base folders leave their candidates out.
  env.erase("ProgramFiles(x86)");
  // Removing ProgramFiles(x86) drops the two candidates built on it, so 7 becomes 5.
  EXPECT_EQ(vensterKandidaten(platform::Systeem::windows, "u", lees, geen).size(), 5u);
}

TEST(Venster, LinuxKandidaten) {
  auto lees = [](const std::string&) { return std::string(); };
  auto zoek = [](const std::string& n) {
    if (n == "google-chrome") return std::string("/opt/bin/google-chrome");
    if (n == "xdg-open") return std::string("/usr/bin/xdg-open");
    return std::string();
  };
  // Only programs the search lambda finds become candidates: here the browser in app mode and then
  // xdg-open with the plain URL.
  auto k = vensterKandidaten(platform::Systeem::posix, "http://x/", lees, zoek);
  ASSERT_EQ(k.size(), 2u);
  EXPECT_EQ(k[0].programma, "/opt/bin/google-chrome");
  EXPECT_EQ(k[0].argumenten[0], "--app=http://x/");
  EXPECT_EQ(k[1].programma, "/usr/bin/xdg-open");
  EXPECT_EQ(k[1].argumenten, std::vector<std::string>{"http://x/"});
}

TEST(EigenGeluid, Namen) {
  struct Geval {
    const char* pad;
    const char* naam;
  } gevallen[] = {
      {"publiek.ogg", "publiek"}, {"koor10.mp3", "koor10"}, {"publiek", "publiek"}, {"a.b.ogg", ""},
      {"Publiek.ogg", ""},        {"koor-1.ogg", ""},       {".ogg", ""},           {"../x.ogg", ""},
      {"x/y.ogg", ""},
  };
  // The extension is stripped from a name of lowercase letters and digits, and a name without
  // extension is kept. Capitals, hyphens, a second dot, an empty stem and any path part give the
  // empty string.
  for (auto& g : gevallen) EXPECT_EQ(eigenGeluidNaam(g.pad), g.naam) << g.pad;
}

TEST(Versie, UitVersieJs) {
  std::string js = "var TRIVELO_VERSIE = \"23 november 2026, 20.13 uur\";\nvar TRIVELO_BOUW = \"202611231913\";\n";
  EXPECT_EQ(versieLabel(js), "23 november 2026, 20.13 uur");
  EXPECT_EQ(bouwId(js), "202611231913");
  // The 12-digit build id is returned, but the 10-digit one gives an empty string, as does a label
  // without quotes.
  EXPECT_EQ(bouwId("var TRIVELO_BOUW = \"2026112319\";"), "");
  EXPECT_EQ(versieLabel("geen aanhalingstekens"), "");
}

TEST(Opslag, Sleutels) {
  // Accepted keys are instellingen, spel, numbered spel keys and spel-reserve. spel1, spel6,
  // two-digit numbers, capitals, empty, a .json name and a path are refused.
  for (auto s : {"instellingen", "spel", "spel2", "spel5", "spel-reserve"}) EXPECT_TRUE(opslagSleutelGeldig(s)) << s;
  for (auto s : {"spel1", "spel6", "spel22", "Spel", "", "instellingen.json", "../spel"})
    EXPECT_FALSE(opslagSleutelGeldig(s)) << s;
}

TEST(Wachter, LengteKoppen) {
  using L = std::vector<std::string>;
  struct Geval {
    // Each header arrives as the list of its values. Valid means at most one Content-Length
    // holding one plain decimal (spaces around it allowed, 33554432 passes), or one
    // Transfer-Encoding of just chunked in any case, and never both headers.
    L cl, te;
    bool geldig;
  } gevallen[] = {
      {{}, {}, true},
      {{"0"}, {}, true},
      {{"33554432"}, {}, true},
      {{" 12 "}, {}, true},
      {{}, {"chunked"}, true},
      {{}, {"Chunked"}, true},
      {{"5", "5"}, {}, false},  // repeated, even with one value
      {{"5,5"}, {}, false},
      {{"5", "6"}, {}, false},
      {{"12a"}, {}, false},
      {{"-1"}, {}, false},
      {{""}, {}, false},
      {{"99999999999999999999"}, {}, false},
      {{"5"}, {"chunked"}, false},  // both: two readers could disagree on the end
      {{}, {"chunked", "chunked"}, false},
      {{}, {"gzip"}, false},
      {{}, {"gzip, chunked"}, false},
  };
  for (auto& g : gevallen) {
    // The failure message shows only the first value of each list, which is enough to find the
    // case.
    std::string naam = (g.cl.empty() ? "" : g.cl[0]) + "|" + (g.te.empty() ? "" : g.te[0]);
    EXPECT_EQ(lengteKoppenGeldig(g.cl, g.te), g.geldig) << naam;
  }
}

TEST(Pagina, AlleenNavigatieTelt) {
  struct Geval {
    const char* dest;
    const char* mode;
    bool telt;
  } gevallen[] = {
      {"document", "navigate", true}, {"", "", true},  // an older browser says nothing
      {"image", "no-cors", false},    {"iframe", "navigate", false}, {"script", "no-cors", false},
      {"empty", "cors", false},       {"document", "no-cors", false}, {"", "no-cors", false},
      {"image", "", false},
  };
  // Only destination document with mode navigate counts, or both fields empty. Any other pair, or
  // just one of the two empty, does not count.
  for (auto& g : gevallen) EXPECT_EQ(isPaginaNavigatie(g.dest, g.mode), g.telt) << g.dest << " " << g.mode;
}

TEST(Logboek, RegelBlijftTekst) {
  // V is U+FFFD, the replacement character, in UTF-8.
  const std::string V = "\xEF\xBF\xBD";
  struct Geval {
    std::string in, uit;
  } gevallen[] = {
      {"gewoon, met é en € en 😀", "gewoon, met é en € en 😀"},
      {"a\nb\r\nc\rd", "a | b | c | d"},
      {"tab\there", "tab here"},
      {std::string("nul\0na", 6), "nul" + V + "na"},
      {"\x1b[2J\x1b]0;titel\x07", V + "[2J" + V + "]0;titel" + V},
      {"del\x7f", "del" + V},
      {"c1 \xC2\x9B" "31m", "c1 " + V + "31m"},      // CSI as one C1 character
      {"\xff\xfe", V + V},                            // not UTF-8
      {"\xC0\xAF", V + V},                            // overlong
      {"\xED\xA0\x80", V + V + V},                    // an encoded surrogate
      {"af\xE2\x82", "af" + V + V},                   // cut off
      {"x\xE2\x80\xA8y\xE2\x80\xAEz", "x" + V + "y" + V + "z"},  // line separator, right-to-left override
  };
  // Valid UTF-8 is kept and each line break (CRLF, LF or CR) becomes ' | ', while a tab becomes a
  // space. A control or C1 character, the line separator and the right-to-left override each
  // become one V. Each byte of invalid, overlong, surrogate or cut-off UTF-8 becomes one V, so
  // three bad bytes give three.
  for (auto& g : gevallen) EXPECT_EQ(logTekst(g.in), g.uit) << g.in;
}
