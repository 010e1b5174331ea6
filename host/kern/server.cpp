#include "server.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <limits>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "besluiten.h"

namespace kern {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

constexpr auto KOP_TIJD = std::chrono::seconds(10);
constexpr auto LICHAAM_TIJD = std::chrono::seconds(120);
constexpr auto WACHT_TIJD = std::chrono::seconds(30);  // longest wait for room for a large request
constexpr auto AFSCHEID_TIJD = std::chrono::seconds(2);
constexpr std::size_t AFSCHEID_MAX = 1 << 20;
constexpr std::size_t KOP_MAX = 64 * 1024;
constexpr std::size_t LEES_BLOK = 64 * 1024;  // room for one read of a request body
constexpr int64_t STIL_MS = 1000;  // idle this long, a connection may be closed to make room

int64_t nuMs();

Antwoord tekstAntwoord(int status, const char* bericht) {
  Antwoord a;
  a.status = status;
  a.zet("Content-Type", "text/plain; charset=utf-8");
  a.eigen = std::string(bericht) + "\n";
  return a;
}

// A request the client sent wrongly (as opposed to a connection that broke
// off or went quiet): it gets a 400 before the connection closes.
bool isVormFout(beast::error_code ec) {
  return ec.category() == http::make_error_code(http::error::bad_method).category() &&
         ec != http::error::end_of_stream && ec != http::error::partial_message;
}

// Bytes set aside for the requests that may hold much memory. Requests wait
// in order of arrival; `klaar` runs under the lock and must only hand on.
class Ruimte {
 public:
  explicit Ruimte(std::size_t totaal) : vrij(totaal) {}
  // `klaar` returns false when its request is gone: the bytes then stay free.
  void vraag(std::size_t n, std::function<bool()> klaar) {
    std::lock_guard<std::mutex> slot(mu);
    rij.emplace_back(n, std::move(klaar));
    deelUit();
  }
  void geefTerug(std::size_t n) {
    std::lock_guard<std::mutex> slot(mu);
    vrij += n;
    deelUit();
  }

 private:
  void deelUit() {
    while (!rij.empty() && rij.front().first <= vrij) {
      auto [n, klaar] = std::move(rij.front());
      rij.pop_front();
      if (klaar()) vrij -= n;
    }
  }
  std::mutex mu;
  std::size_t vrij;
  std::deque<std::pair<std::size_t, std::function<bool()>>> rij;
};

class Verbinding;

// What every connection shares: the handlers, the memory budget and the
// register of open connections that keeps their number capped.
struct Gedeeld {
  Server::Handler handler;
  Server::Keurder keurder;
  Ruimte ruimte{GEHEUGEN_BUDGET};

  std::mutex mu;  // guards the four fields below
  std::list<std::weak_ptr<Verbinding>> open;  // oldest first
  bool gepauzeerd = false;  // no accept is pending because the cap is reached
  bool gestopt = false;
  std::function<void()> hervat;  // starts accepting again

  // Registers a new connection; false when the cap is reached and no
  // connection could be closed to make room: stop accepting for now.
  bool neemOp(const std::shared_ptr<Verbinding>& c);
  // While accepting is stopped: is there room again? `niets` when accepting
  // already resumed (or the server stops).
  enum Uitkomst { niets, plaats, vol };
  Uitkomst probeerOpnieuw();
  // A connection ended: accepting resumes if it had stopped.
  void weg();

 private:
  // Under mu; `levend` keeps the connections it looked at alive until the
  // caller has let go of the lock.
  bool maakPlaats(std::vector<std::shared_ptr<Verbinding>>& levend);
};

class Verbinding : public std::enable_shared_from_this<Verbinding> {
 public:
  enum Fase { kop, bezig, afscheid };
  std::atomic<int> fase{kop};
  std::atomic<bool> verdreven{false};  // chosen to be closed to make room
  std::atomic<bool> opgegeven{false};  // stopped waiting for room
  std::atomic<int64_t> sinds{0};       // when it began to wait for a request (ms)

  Verbinding(tcp::socket s, Gedeeld& gedeeld)
      : sinds(nuMs()), stroom(std::move(s)), g(gedeeld), wachter(stroom.get_executor()) {}
  ~Verbinding() {
    if (gereserveerd) g.ruimte.geefTerug(gereserveerd);
    g.weg();
  }
  void begin() { leesKop(); }

  // Runs on the connection's own strand: closes it unless a request is underway.
  void verdrijf() {
    if (fase != bezig) return sluit();
    verdreven = false;
  }
  asio::any_io_executor uitvoerder() { return stroom.get_executor(); }

 private:
  beast::tcp_stream stroom;
  Gedeeld& g;
  asio::steady_timer wachter;
  beast::flat_buffer buf;
  std::optional<http::request_parser<http::string_body>> lezer;
  Verzoek verzoek;
  bool hoofd = false;
  unsigned versie = 11;
  std::size_t limiet = 0;
  std::size_t wachtOp = 0, gereserveerd = 0;
  bool ruimteGegeven = false;  // room for a body's reads was made (given back after it)
  Antwoord antwoord;
  std::optional<http::response<http::span_body<const char>>> uit;
  std::optional<http::response<http::empty_body>> uitLeeg;
  bool doorgaan = false;
  std::vector<char> afval;
  std::size_t afgevoerd = 0;

  void leesKop() {
    sinds = nuMs();
    fase = kop;
    hoofd = false;
    versie = 11;
    lezer.emplace();
    lezer->header_limit(KOP_MAX);
    // Beast would judge Content-Length against its own 1 MiB default while
    // reading the header; each route's limit is applied once the path is known.
    lezer->body_limit(std::numeric_limits<std::uint64_t>::max());
    stroom.expires_after(KOP_TIJD);
    auto zelf = shared_from_this();
    http::async_read_header(stroom, buf, *lezer, [zelf](beast::error_code ec, std::size_t) { zelf->naKop(ec); });
  }

  void naKop(beast::error_code ec) {
    if (ec) return isVormFout(ec) ? weiger(tekstAntwoord(400, "ongeldig verzoek")) : sluit();
    fase = bezig;
    auto& r = lezer->get();
    hoofd = r.method() == http::verb::head;
    versie = r.version();
    verzoek = Verzoek{};
    verzoek.methode = std::string(r.method_string());
    verzoek.doel = std::string(r.target());
    verzoek.hostKop = std::string(r[http::field::host]);
    verzoek.tokenKop = std::string(r["X-Trivelo-Token"]);
    verzoek.acceptEncoding = std::string(r[http::field::accept_encoding]);
    verzoek.bereik = std::string(r[http::field::range]);
    verzoek.fetchDest = std::string(r["Sec-Fetch-Dest"]);
    verzoek.fetchMode = std::string(r["Sec-Fetch-Mode"]);
    std::vector<std::string> lengtes, coderingen;
    for (auto& f : r) {
      if (f.name() == http::field::content_length) lengtes.emplace_back(f.value());
      if (f.name() == http::field::transfer_encoding) coderingen.emplace_back(f.value());
    }
    if (!besluit::lengteKoppenGeldig(lengtes, coderingen) || r.count(http::field::host) > 1)
      return weiger(tekstAntwoord(400, "ongeldig verzoek"));
    // The guard, before a single byte of the body is waited for.
    if (auto weigering = g.keurder(verzoek)) return weiger(std::move(*weigering));
    limiet = lichaamLimiet(verzoek.methode, verzoek.doel);
    auto lengte = lezer->content_length();
    if (lengte && *lengte > limiet) {
      verzoek.lichaamKapot = true;
      return beantwoord(false);
    }
    std::optional<std::uint64_t> aangekondigd;
    if (!lezer->chunked()) aangekondigd = lengte.value_or(0);
    wachtOp = geheugenNodig(verzoek.methode, verzoek.doel, aangekondigd);
    if (wachtOp == 0) return leesLichaam();
    opgegeven = false;
    auto zelf = shared_from_this();
    wachter.expires_after(WACHT_TIJD);
    wachter.async_wait([zelf](beast::error_code e) { zelf->naWachten(e); });
    std::weak_ptr<Verbinding> w = weak_from_this();
    g.ruimte.vraag(wachtOp, [w] {
      auto c = w.lock();
      if (!c || c->opgegeven) return false;
      asio::post(c->uitvoerder(), [c] { c->naRuimte(); });
      return true;
    });
  }

  void naRuimte() {
    if (opgegeven) return g.ruimte.geefTerug(wachtOp);  // answered 503 meanwhile
    gereserveerd = wachtOp;
    wachter.cancel();
    leesLichaam();
  }

  void naWachten(beast::error_code ec) {
    if (ec || gereserveerd || opgegeven) return;
    opgegeven = true;
    weiger(tekstAntwoord(503, "te veel verzoeken tegelijk"));
  }

  void leesLichaam() {
    lezer->body_limit(limiet);
    // Beast reads as much as the buffer has room for, and after the header that
    // is 512 bytes: a stored game of a megabyte would take thousands of reads.
    // Room is made only for a body that comes (most requests have none).
    std::uint64_t komt = lezer->chunked() ? LEES_BLOK : lezer->content_length().value_or(0);
    std::size_t ruimte = static_cast<std::size_t>(std::min<std::uint64_t>({komt, limiet, LEES_BLOK}));
    ruimteGegeven = ruimte > buf.capacity();
    if (ruimteGegeven) buf.reserve(ruimte);
    stroom.expires_after(LICHAAM_TIJD);
    auto zelf = shared_from_this();
    http::async_read(stroom, buf, *lezer, [zelf](beast::error_code e, std::size_t) { zelf->naLichaam(e); });
  }

  void naLichaam(beast::error_code ec) {
    bool teLang = ec == http::error::body_limit;
    if (ec && !teLang) return isVormFout(ec) ? weiger(tekstAntwoord(400, "ongeldig verzoek")) : sluit();
    if (teLang) verzoek.lichaamKapot = true;
    else verzoek.lichaam = std::move(lezer->get().body());
    if (ruimteGegeven) buf.shrink_to_fit();  // an idle connection holds no read room
    // After a refused body the rest of it is still on the wire: close after answering.
    beantwoord(!teLang && lezer->get().keep_alive());
  }

  void beantwoord(bool verder) {
    doorgaan = verder;
    try {
      antwoord = g.handler(verzoek);
    } catch (const std::exception&) {
      antwoord = tekstAntwoord(500, "interne fout");
    }
    std::string().swap(verzoek.lichaam);
    schrijf();
  }

  // Answers and closes without reading on.
  void weiger(Antwoord a) {
    doorgaan = false;
    antwoord = std::move(a);
    schrijf();
  }

  template <class Res>
  void zetKoppen(Res& res) {
    for (auto& [k, w] : antwoord.koppen) res.set(k, w);
    res.keep_alive(doorgaan);
  }

  void schrijf() {
    auto zelf = shared_from_this();
    std::string_view l = antwoord.lichaam();
    auto status = static_cast<http::status>(antwoord.status);
    stroom.expires_after(LICHAAM_TIJD);
    if (hoofd || antwoord.status == 204 || antwoord.status == 304) {
      uitLeeg.emplace(status, versie);
      zetKoppen(*uitLeeg);
      if (hoofd && antwoord.status != 204) uitLeeg->content_length(l.size());
      http::async_write(stroom, *uitLeeg, [zelf](beast::error_code e, std::size_t) { zelf->naSchrijven(e); });
      return;
    }
    uit.emplace(status, versie);
    zetKoppen(*uit);
    uit->body() = http::span_body<const char>::value_type(l.data(), l.size());
    uit->prepare_payload();
    http::async_write(stroom, *uit, [zelf](beast::error_code e, std::size_t) { zelf->naSchrijven(e); });
  }

  void naSchrijven(beast::error_code ec) {
    uit.reset();
    uitLeeg.reset();
    antwoord = Antwoord{};
    if (gereserveerd) {
      g.ruimte.geefTerug(gereserveerd);
      gereserveerd = 0;
    }
    if (ec) return sluit();
    if (!doorgaan) return neemAfscheid();
    leesKop();
  }

  // Closing a socket with unread bytes makes the system send a reset, which
  // can destroy the answer before the client reads it. So: end our side, then
  // read and drop what the client still sends, for a short while.
  void neemAfscheid() {
    fase = afscheid;
    beast::error_code e;
    stroom.socket().shutdown(tcp::socket::shutdown_send, e);
    if (e) return sluit();
    afval.resize(16384);
    stroom.expires_after(AFSCHEID_TIJD);
    voerAf();
  }

  void voerAf() {
    auto zelf = shared_from_this();
    stroom.async_read_some(asio::buffer(afval), [zelf](beast::error_code ec, std::size_t n) {
      zelf->afgevoerd += n;
      if (ec || zelf->afgevoerd > AFSCHEID_MAX) return zelf->sluit();
      zelf->voerAf();
    });
  }

  void sluit() {
    beast::error_code ec;
    wachter.cancel();
    stroom.socket().shutdown(tcp::socket::shutdown_both, ec);
    stroom.socket().close(ec);
  }
};

int64_t nuMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

bool Gedeeld::neemOp(const std::shared_ptr<Verbinding>& c) {
  std::vector<std::shared_ptr<Verbinding>> levend;  // released after the lock, never under it
  std::lock_guard<std::mutex> slot(mu);
  open.push_back(c);
  return maakPlaats(levend);
}

bool Gedeeld::maakPlaats(std::vector<std::shared_ptr<Verbinding>>& levend) {
  std::size_t bezet = 0;
  for (auto it = open.begin(); it != open.end();) {
    if (auto v = it->lock()) {
      if (!v->verdreven) ++bezet;
      levend.push_back(std::move(v));
      ++it;
    } else {
      it = open.erase(it);
    }
  }
  if (bezet < MAX_VERBINDINGEN) return true;
  // Full: close the connection that has been idle longest, if one has been
  // idle for a while (a real client sends its headers at once), or one that
  // has had its answer and is only being wound down.
  const int64_t nu = nuMs();
  Verbinding* keus = nullptr;
  for (auto& v : levend) {
    if (v->verdreven) continue;
    int fase = v->fase;
    if (fase == Verbinding::afscheid) {
      keus = v.get();
      break;
    }
    if (fase == Verbinding::kop && nu - v->sinds >= STIL_MS && (!keus || v->sinds < keus->sinds)) keus = v.get();
  }
  if (!keus) {
    gepauzeerd = true;
    return false;
  }
  keus->verdreven = true;
  asio::post(keus->uitvoerder(), [v = keus->shared_from_this()] { v->verdrijf(); });
  return true;
}

Gedeeld::Uitkomst Gedeeld::probeerOpnieuw() {
  std::vector<std::shared_ptr<Verbinding>> levend;
  std::lock_guard<std::mutex> slot(mu);
  if (!gepauzeerd || gestopt) return niets;
  gepauzeerd = false;
  return maakPlaats(levend) ? plaats : vol;
}

void Gedeeld::weg() {
  {
    std::lock_guard<std::mutex> slot(mu);
    if (!gepauzeerd || gestopt) return;
    gepauzeerd = false;
  }
  hervat();
}

}  // namespace

struct Server::Binnen {
  Gedeeld gedeeld;  // outlives the io_context, whose end may destroy connections
  asio::io_context io;
  tcp::acceptor ontvanger{io};
  std::vector<std::thread> draden;
  std::optional<asio::executor_work_guard<asio::io_context::executor_type>> werk;

  asio::steady_timer rust{io};
  asio::steady_timer pauze{io};

  // While the cap is reached: look again for room every quarter second.
  void wachtOpPlaats() {
    pauze.expires_after(std::chrono::milliseconds(250));
    pauze.async_wait([this](beast::error_code ec) {
      if (ec || !ontvanger.is_open()) return;
      auto r = gedeeld.probeerOpnieuw();
      if (r == Gedeeld::plaats) accepteer();
      else if (r == Gedeeld::vol) wachtOpPlaats();
    });
  }

  void accepteer() {
    ontvanger.async_accept(asio::make_strand(io), [this](beast::error_code ec, tcp::socket s) {
      if (ec == asio::error::operation_aborted || !ontvanger.is_open()) return;
      if (ec) {
        // Out of file handles or a similar passing trouble: try again shortly
        // instead of spinning.
        rust.expires_after(std::chrono::milliseconds(100));
        rust.async_wait([this](beast::error_code) { accepteer(); });
        return;
      }
      beast::error_code e2;
      s.set_option(tcp::no_delay(true), e2);
      auto c = std::make_shared<Verbinding>(std::move(s), gedeeld);
      bool verder = gedeeld.neemOp(c);
      c->begin();
      if (verder) accepteer();
      else wachtOpPlaats();  // or a connection's end starts accepting again
    });
  }
};

Server::Server() : b(std::make_unique<Binnen>()) {
  b->gedeeld.hervat = [this] { asio::post(b->io, [this] { b->accepteer(); }); };
}
Server::~Server() { stop(); }

bool Server::luister(const std::string& adres, std::string& fout) {
  std::size_t dp = adres.rfind(':');
  if (dp == std::string::npos) {
    fout = "ongeldig adres " + adres;
    return false;
  }
  beast::error_code ec;
  auto ip = asio::ip::make_address(adres.substr(0, dp), ec);
  unsigned long poort = 0;
  try {
    poort = std::stoul(adres.substr(dp + 1));
  } catch (...) {
    ec = asio::error::invalid_argument;
  }
  if (ec || poort > 65535) {
    fout = "ongeldig adres " + adres;
    return false;
  }
  tcp::endpoint punt(ip, static_cast<unsigned short>(poort));
  tcp::acceptor a(b->io);
  a.open(punt.protocol(), ec);
#if !defined(_WIN32)
  // Lets a replacing program bind while old connections linger in TIME_WAIT.
  // (On Windows this option would let another program share the port.)
  if (!ec) a.set_option(asio::socket_base::reuse_address(true), ec);
#endif
  if (!ec) a.bind(punt, ec);
  if (!ec) a.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    fout = "listen tcp " + adres + ": " + ec.message();
    return false;
  }
  b->ontvanger = std::move(a);
  return true;
}

std::string Server::adres() const {
  beast::error_code ec;
  auto p = b->ontvanger.local_endpoint(ec);
  if (ec) return std::string();
  return p.address().to_string() + ":" + std::to_string(p.port());
}

void Server::dien(Handler handler, Keurder keurder, int draden) {
  b->gedeeld.handler = std::move(handler);
  b->gedeeld.keurder = std::move(keurder);
  b->werk.emplace(asio::make_work_guard(b->io));
  b->accepteer();
  for (int i = 0; i < draden; ++i) b->draden.emplace_back([this] {
      for (;;) {
        try {
          b->io.run();
          return;
        } catch (const std::exception&) {
          // A fault in one connection must not end the server.
        }
      }
    });
}

void Server::stop() {
  if (!b) return;
  {
    std::lock_guard<std::mutex> slot(b->gedeeld.mu);
    b->gedeeld.gestopt = true;
  }
  beast::error_code ec;
  asio::post(b->io, [this] {
    beast::error_code e;
    b->ontvanger.close(e);
  });
  b->werk.reset();
  b->io.stop();
  for (auto& t : b->draden)
    if (t.joinable()) t.join();
  b->draden.clear();
  b->ontvanger.close(ec);
}

}  // namespace kern
