// The request handler: the guard, the routes under /api/, the page document
// with its placeholders, the player's own sound files and the embedded files.
// It knows nothing of sockets: the server turns HTTP into a Verzoek and an
// Antwoord back into HTTP, so the whole wire protocol is tested without one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app.h"
#include "blob.h"

namespace kern {

struct Verzoek {
  std::string methode;  // "GET", "PUT", ...
  std::string doel;     // request target as sent: path and query
  std::string hostKop;
  std::string tokenKop;  // X-Trivelo-Token
  std::string acceptEncoding;
  std::string bereik;  // Range
  std::string fetchDest, fetchMode;  // Sec-Fetch-Dest, Sec-Fetch-Mode
  std::string lichaam;
  bool lichaamKapot = false;  // longer than the route's limit, or broken off
};

struct Antwoord {
  int status = 200;
  std::vector<std::pair<std::string, std::string>> koppen;
  std::string eigen;       // a body made for this answer, or
  std::string_view vast;   // a view into memory that outlives the answer
  bool gebruiktVast = false;
  std::string_view lichaam() const { return gebruiktVast ? vast : std::string_view(eigen); }
  void zet(std::string k, std::string v) { koppen.emplace_back(std::move(k), std::move(v)); }
};

struct Pagina {
  App* app = nullptr;
  const Blob* blob = nullptr;
  std::string document;  // index.html with the token filled in
  std::string eigenVersie, eigenBouw;
};

// Builds the handler's fixed part; false when the start document is missing.
bool maakPagina(Pagina& p, App& app, const Blob& blob, std::string& fout);
// How many body bytes the route may carry; more makes `lichaamKapot`.
std::size_t lichaamLimiet(const std::string& methode, const std::string& doel);
// The guard, judged on the request line and headers alone (the body is not
// read yet and `v.lichaam` is ignored): a wrong host name or token, or a
// storage key that does not exist, gives the refusal to send at once.
std::optional<Antwoord> keurKop(Pagina& p, const Verzoek& v);
// Bytes a request may hold in memory beyond the small fixed part of every
// connection: a large body as announced (the route's limit when it comes in
// chunks) or a stored document being read; 0 when it is small.
std::size_t geheugenNodig(const std::string& methode, const std::string& doel, std::optional<std::uint64_t> lengte);
constexpr std::size_t KLEIN_LICHAAM = 65536;  // bodies up to this size count as small
// The whole request: keurKop first, then the route.
Antwoord behandel(Pagina& p, const Verzoek& v);

// Helpers shared with the tests.
std::string procentDecodeer(std::string_view s, bool plusIsSpatie);
std::string queryWaarde(std::string_view doel, std::string_view sleutel);
std::string inhoudType(std::string_view pad);
// Applies a "Range: bytes=…" request to a full body of `totaal` bytes:
// 206 with Content-Range, 416 when unsatisfiable, else unchanged (200).
void pasBereikToe(const std::string& bereik, std::size_t totaal, Antwoord& a, std::size_t& begin, std::size_t& lengte);

constexpr std::size_t OPSLAG_MAX = 33554432;  // 32 MiB per stored document
constexpr std::size_t LOG_MAX = 8192;
constexpr std::size_t UPDATE_MAX = 4096;
constexpr int LOG_REGELS_MAX = 4000;

}  // namespace kern
