// Test helpers: a temporary data folder and a blob made in memory.
#pragma once

#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "../kern/app.h"
#include "../kern/blob.h"
#include "../kern/web.h"

namespace hulp {

// Compresses s at level 9 into a gzip stream: window bits 16 + MAX_WBITS ask zlib for the gzip
// wrapper. The buffer of compressBound plus 64 bytes leaves room for that wrapper, so one Z_FINISH
// call can end the stream, and the result is then cut to total_out.
inline std::string gzip(const std::string& s) {
  z_stream z{};
  deflateInit2(&z, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  std::string uit(compressBound(s.size()) + 64, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(s.data()));
  z.avail_in = s.size();
  z.next_out = reinterpret_cast<Bytef*>(uit.data());
  z.avail_out = uit.size();
  deflate(&z, Z_FINISH);
  uit.resize(z.total_out);
  deflateEnd(&z);
  return uit;
}

// Appends v as four bytes, least significant first.
inline void le32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 255));
}

// Path → (content, stored compressed?)
inline std::string maakBlob(const std::map<std::string, std::pair<std::string, bool>>& bestanden) {
  // The blob is a header followed by the stored bytes of every file back to back. The header holds
  // the tag, the file count, and for each file a 16-bit little-endian path length, the path, a
  // compressed flag byte, the plain size, the stored size and the offset from the start of the
  // data part. Files go in map order, so sorted by path.
  std::string kop = "TRVBLOB1", data;
  le32(kop, bestanden.size());
  for (auto& [pad, b] : bestanden) {
    std::string opgeslagen = b.second ? gzip(b.first) : b.first;
    kop.push_back(static_cast<char>(pad.size() & 255));
    kop.push_back(static_cast<char>(pad.size() >> 8));
    kop += pad;
    kop.push_back(b.second ? 1 : 0);
    le32(kop, b.first.size());
    le32(kop, opgeslagen.size());
    le32(kop, data.size());
    data += opgeslagen;
  }
  return kop + data;
}

// Makes a fresh folder under /tmp with mkdtemp and removes it with everything in it on
// destruction.
struct TijdelijkeMap {
  std::string pad;
  TijdelijkeMap() {
    char sjabloon[] = "/tmp/trivelo-test-XXXXXX";
    pad = mkdtemp(sjabloon);
  }
  ~TijdelijkeMap() { std::filesystem::remove_all(pad); }
};

// A handler over a small page, with a clock the test moves by hand.
struct Opstelling {
  // Declared before app so it exists when the constructor reads map.pad, and is destroyed after
  // the other members.
  TijdelijkeMap map;
  std::string blobBytes;
  kern::Blob blob;
  kern::App app;
  kern::Pagina pagina;
  // app.klok reads this field, so a test moves time by assigning to it.
  int64_t nu = 1000000;

  explicit Opstelling(std::map<std::string, std::pair<std::string, bool>> extra = {}) {
    std::map<std::string, std::pair<std::string, bool>> b = {
        {"index.html",
         {"<script>var TRIVELO_TOKEN = \"__TRIVELO_TOKEN__\"; var TRIVELO_TAAL = \"__TRIVELO_TAAL__\"; "
          "var TRIVELO_PAGINA = \"__TRIVELO_PAGINA__\"; // __TRIVELO_TOKEN__</script>",
          true}},
        {"versie.js", {"var TRIVELO_VERSIE = \"1 december 2026, 10.00 uur\";\nvar TRIVELO_BOUW = \"202612011000\";\n", true}},
        {"stijl.css", {"body{}", true}},
        {"geluid/publiek.ogg", {"OggS-ingebouwd", false}},
    };
    // Extra files replace built-in ones with the same path or are added beside them.
    for (auto& [k, v] : extra) b[k] = v;
    blobBytes = maakBlob(b);
    std::string fout;
    kern::leesBlob(blobBytes, blob, fout);
    // The app gets the temporary folder as its data folder, a fixed 32-character token and host,
    // and a last sign of life at the current clock, all before maakPagina builds the page from
    // them.
    app.map_ = map.pad;
    app.token = std::string(32, 'a');
    app.host = "127.0.0.1:4321";
    app.klok = [this] { return nu; };
    app.laatstZien = nu;
    kern::maakPagina(pagina, app, blob, fout);
  }

  kern::Antwoord vraag(const std::string& methode, const std::string& doel, const std::string& lichaam = "",
                       bool metToken = true) {
    kern::Verzoek v;
    v.methode = methode;
    v.doel = doel;
    v.hostKop = app.host;
    if (metToken) v.tokenKop = app.token;
    v.lichaam = lichaam;
    return kern::behandel(pagina, v);
  }
};

// Returns the value of the first header with exactly this name, or an empty string if there is
// none.
inline std::string kop(const kern::Antwoord& a, const std::string& naam) {
  for (auto& [k, v] : a.koppen)
    if (k == naam) return v;
  return std::string();
}

}  // namespace hulp
