/*
 * Sends /api/opslag requests through behandel on a fixture with a temporary data folder and checks
 * statuses, bodies and the files left on disk. Each key is stored as key.json in that folder. A
 * PUT body must be one valid JSON value no larger than the limit, and a refused or failed write
 * leaves the old file as it was. Concurrent writers to one key each get 204, and the file ends as
 * exactly one of their documents.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "../kern/diensten.h"
#include "hulp.h"

using hulp::Opstelling;

namespace {
// Reads the whole file as bytes; a missing file gives an empty string.
std::string leesAlles(const std::string& pad) {
  std::ifstream f(pad, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}
}  // namespace

TEST(Opslag, SleutelEnStatusTabel) {
  Opstelling o;
  EXPECT_EQ(o.vraag("GET", "/api/opslag/spel").status, 204);  // never written
  EXPECT_EQ(o.vraag("PUT", "/api/opslag/spel", "{\"a\":1}").status, 204);
  auto a = o.vraag("GET", "/api/opslag/spel");
  EXPECT_EQ(a.status, 200);
  EXPECT_EQ(a.eigen, "{\"a\":1}");
  EXPECT_EQ(hulp::kop(a, "Content-Type"), "application/json; charset=utf-8");
  EXPECT_EQ(hulp::kop(a, "Cache-Control"), "no-store");
  EXPECT_EQ(o.vraag("PUT", "/api/opslag/spel2", "null").status, 204);
  // White space around a JSON value is allowed.
  EXPECT_EQ(o.vraag("PUT", "/api/opslag/spel3", " 42 ").status, 204);
  EXPECT_EQ(o.vraag("DELETE", "/api/opslag/spel4").status, 204);  // no file: still 204
  EXPECT_EQ(o.vraag("DELETE", "/api/opslag/spel2").status, 204);
  EXPECT_FALSE(std::filesystem::exists(o.map.pad + "/spel2.json"));
  // instellingen can be read and written but not deleted.
  a = o.vraag("DELETE", "/api/opslag/instellingen");
  EXPECT_EQ(a.status, 405);
  EXPECT_EQ(a.eigen, "methode niet toegestaan\n");
  EXPECT_EQ(o.vraag("PUT", "/api/opslag/instellingen", "{}").status, 204);
  EXPECT_EQ(o.vraag("POST", "/api/opslag/spel", "{}").status, 405);
  // Unknown keys, an empty key and an encoded slash all give 404 with the default text.
  for (auto s : {"spel1", "spel6", "spel22", "Spel", "", "..%2Fspel"}) {
    a = o.vraag("GET", std::string("/api/opslag/") + s);
    EXPECT_EQ(a.status, 404) << s;
    EXPECT_EQ(a.eigen, "404 page not found\n");
  }
  EXPECT_EQ(o.vraag("PUT", "/api/opslag/spel", "{}", false).status, 403);  // token required
}

TEST(Opslag, SlechteLichamenLatenHetOudeBestandStaan) {
  Opstelling o;
  const std::string oud = "{\"oud\":true}";
  ASSERT_EQ(o.vraag("PUT", "/api/opslag/spel", oud).status, 204);
  // Bad bodies: empty, cut-off JSON, trailing text, invalid UTF-8, one byte over the limit, a NUL
  // with text after it, and a byte-order mark.
  std::vector<std::string> slecht = {"", "{", "{\"a\":1} x", "\xff", std::string(33554433, ' '),
                                    std::string("{\"a\":1}\0garbage", 15), "\xEF\xBB\xBF{}"};
  slecht.push_back(std::string(100000, '[') + std::string(99999, ']'));  // deep and unbalanced
  for (auto& s : slecht) {
    auto a = o.vraag("PUT", "/api/opslag/spel", s);
    EXPECT_EQ(a.status, 400) << s.size();
    EXPECT_EQ(a.eigen, "ongeldige gegevens\n");
  }
  kern::Verzoek kapot;
  kapot.methode = "PUT";
  kapot.doel = "/api/opslag/spel";
  kapot.hostKop = o.app.host;
  kapot.tokenKop = o.app.token;
  kapot.lichaam = "{}";
  kapot.lichaamKapot = true;  // too long for the server's limit, or broken off
  EXPECT_EQ(kern::behandel(o.pagina, kapot).status, 400);
  // None of the refused writes touched the stored file.
  EXPECT_EQ(leesAlles(o.map.pad + "/spel.json"), oud);
  // Deeply nested but valid: stored.
  std::string diep = std::string(100000, '[') + std::string(100000, ']');
  EXPECT_EQ(o.vraag("PUT", "/api/opslag/spel", diep).status, 204);
  EXPECT_EQ(leesAlles(o.map.pad + "/spel.json"), diep);
}

TEST(Opslag, InstellingenMetAanhangselZettenGeenTaal) {
  Opstelling o;
  ASSERT_EQ(o.vraag("PUT", "/api/opslag/instellingen", R"({"taal":"nl"})").status, 204);
  EXPECT_EQ(o.vraag("PUT", "/api/opslag/instellingen", std::string("{\"taal\":\"en\"}\0", 14) + "rommel").status, 400);
  EXPECT_NE(o.vraag("GET", "/", "", false).eigen.find("TRIVELO_TAAL = \"nl\""), std::string::npos);
}

TEST(Opslag, PreciesDeGrensWordtBewaard) {
  Opstelling o;
  // A quoted string of exactly OPSLAG_MAX bytes in total; one byte more is refused in the test
  // above.
  std::string doc = "\"" + std::string(33554432 - 2, 'x') + "\"";
  ASSERT_EQ(doc.size(), 33554432u);
  EXPECT_EQ(o.vraag("PUT", "/api/opslag/spel", doc).status, 204);
}

TEST(Opslag, GelijktijdigeSchrijfbeurtenVanEenSleutel) {
  Opstelling o;
  std::vector<std::thread> draden;
  std::vector<std::string> docs;
  // Eight documents of about 200 kB, each filled with its own letter, so a file mixed from two
  // writes would match none of them.
  for (int i = 0; i < 8; ++i) docs.push_back("{\"n\":" + std::to_string(i) + ",\"vulling\":\"" + std::string(200000, 'a' + i) + "\"}");
  for (int i = 0; i < 8; ++i)
    draden.emplace_back([&, i] {
      for (int k = 0; k < 5; ++k) EXPECT_EQ(o.vraag("PUT", "/api/opslag/spel", docs[i]).status, 204);
    });
  for (auto& t : draden) t.join();
  std::string eind = leesAlles(o.map.pad + "/spel.json");
  EXPECT_NE(std::find(docs.begin(), docs.end(), eind), docs.end());  // one whole document
  // Writes go through spel.json.tmp, which must be gone once all writers have finished.
  EXPECT_FALSE(std::filesystem::exists(o.map.pad + "/spel.json.tmp"));
}

TEST(Opslag, MislukteSchrijfbeurtGeeft500) {
  Opstelling o;
  // A folder in the temporary file's place makes the write fail.
  std::filesystem::create_directory(o.map.pad + "/spel.json.tmp");
  auto a = o.vraag("PUT", "/api/opslag/spel", "{}");
  // The body was valid, so the failure is reported as a server error and not as bad data.
  EXPECT_EQ(a.status, 500);
  EXPECT_EQ(a.eigen, "opslaan mislukt\n");
}
