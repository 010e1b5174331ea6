#include "server.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <limits>
#include <optional>
#include <thread>
#include <vector>

namespace kern {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

constexpr auto KOP_TIJD = std::chrono::seconds(10);
constexpr auto LICHAAM_TIJD = std::chrono::seconds(120);

class Verbinding : public std::enable_shared_from_this<Verbinding> {
 public:
  Verbinding(tcp::socket s, const Server::Handler& h) : stroom(std::move(s)), handler(h) {}
  void begin() { leesKop(); }

 private:
  beast::tcp_stream stroom;
  const Server::Handler& handler;
  beast::flat_buffer buf;
  std::optional<http::request_parser<http::string_body>> lezer;
  Antwoord antwoord;
  std::optional<http::response<http::span_body<const char>>> uit;
  std::optional<http::response<http::empty_body>> uitLeeg;
  bool doorgaan = false;

  void leesKop() {
    lezer.emplace();
    lezer->header_limit(64 * 1024);
    // Beast would judge Content-Length against its own 1 MiB default while
    // reading the header; each route's limit is applied once the path is known.
    lezer->body_limit(std::numeric_limits<std::uint64_t>::max());
    stroom.expires_after(KOP_TIJD);
    auto zelf = shared_from_this();
    http::async_read_header(stroom, buf, *lezer, [zelf](beast::error_code ec, std::size_t) { zelf.get()->naKop(ec); });
  }

  void naKop(beast::error_code ec) {
    if (ec) return sluit();
    auto& kop = lezer->get();
    std::string methode(kop.method_string());
    std::string doel(kop.target());
    const std::uint64_t limiet = lichaamLimiet(methode, doel);
    auto lengte = lezer->content_length();
    if (lengte && *lengte > limiet) return naLichaam(http::error::body_limit);
    lezer->body_limit(limiet);
    stroom.expires_after(LICHAAM_TIJD);
    auto zelf = shared_from_this();
    http::async_read(stroom, buf, *lezer, [zelf](beast::error_code e, std::size_t) { zelf.get()->naLichaam(e); });
  }

  void naLichaam(beast::error_code ec) {
    Verzoek v;
    bool teLang = ec == http::error::body_limit;
    if (ec && !teLang) return sluit();  // broken off or too slow: dropped
    auto& r = lezer->get();
    v.methode = std::string(r.method_string());
    v.doel = std::string(r.target());
    v.hostKop = std::string(r[http::field::host]);
    v.tokenKop = std::string(r["X-Trivelo-Token"]);
    v.acceptEncoding = std::string(r[http::field::accept_encoding]);
    v.bereik = std::string(r[http::field::range]);
    v.lichaamKapot = teLang;
    if (!teLang) v.lichaam = std::move(r.body());
    // After a refused body the rest of it is still on the wire: close after answering.
    doorgaan = !teLang && r.keep_alive();
    bool hoofd = r.method() == http::verb::head;
    unsigned versie = r.version();
    try {
      antwoord = handler(v);
    } catch (const std::exception&) {
      antwoord = Antwoord{};
      antwoord.status = 500;
      antwoord.zet("Content-Type", "text/plain; charset=utf-8");
      antwoord.eigen = "interne fout\n";
    }
    schrijf(hoofd, versie);
  }

  template <class Res>
  void zetKoppen(Res& res) {
    for (auto& [k, w] : antwoord.koppen) res.set(k, w);
    res.keep_alive(doorgaan);
  }

  void schrijf(bool hoofd, unsigned versie) {
    auto zelf = shared_from_this();
    std::string_view l = antwoord.lichaam();
    auto status = static_cast<http::status>(antwoord.status);
    stroom.expires_after(LICHAAM_TIJD);
    if (hoofd || antwoord.status == 204 || antwoord.status == 304) {
      uitLeeg.emplace(status, versie);
      zetKoppen(*uitLeeg);
      if (hoofd && antwoord.status != 204) uitLeeg->content_length(l.size());
      http::async_write(stroom, *uitLeeg, [zelf](beast::error_code e, std::size_t) { zelf.get()->naSchrijven(e); });
      return;
    }
    uit.emplace(status, versie);
    zetKoppen(*uit);
    uit->body() = http::span_body<const char>::value_type(l.data(), l.size());
    uit->prepare_payload();
    http::async_write(stroom, *uit, [zelf](beast::error_code e, std::size_t) { zelf.get()->naSchrijven(e); });
  }

  void naSchrijven(beast::error_code ec) {
    uit.reset();
    uitLeeg.reset();
    antwoord = Antwoord{};
    if (ec || !doorgaan) return sluit();
    leesKop();
  }

  void sluit() {
    beast::error_code ec;
    stroom.socket().shutdown(tcp::socket::shutdown_send, ec);
    stroom.socket().close(ec);
  }
};

}  // namespace

struct Server::Binnen {
  asio::io_context io;
  tcp::acceptor ontvanger{io};
  Handler handler;
  std::vector<std::thread> draden;
  std::optional<asio::executor_work_guard<asio::io_context::executor_type>> werk;

  asio::steady_timer rust{io};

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
      std::make_shared<Verbinding>(std::move(s), handler)->begin();
      accepteer();
    });
  }
};

Server::Server() : b(std::make_unique<Binnen>()) {}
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

void Server::dien(Handler handler, int draden) {
  b->handler = std::move(handler);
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
