// The HTTP/1.1 server on the loopback interface. It turns each request into
// a Verzoek for the handler and sends back its Antwoord; connections are
// served concurrently on a small pool of threads.
//
// Nothing a client sends can take the machine's memory:
// - the guard runs on the headers (which must arrive within 10 s and stay
//   under 64 KiB): a refused request is answered at once and its body is
//   never read;
// - at most MAX_VERBINDINGEN connections are served at once; a new one over
//   that number closes the oldest connection that is idle or still sending
//   its headers, and when every connection is busy it waits in the system's
//   queue until one ends;
// - large bodies and stored documents being read share GEHEUGEN_BUDGET bytes:
//   a request that needs more than is free waits its turn (first come, first
//   served) for up to 30 s and is then answered 503. Small requests (pings,
//   the log, the page's files) never wait for it;
// - a malformed request (bad or repeated Content-Length, Content-Length with
//   Transfer-Encoding, lines without CR, ...) is answered 400 and closed.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "web.h"

namespace kern {

constexpr std::size_t MAX_VERBINDINGEN = 64;
constexpr std::size_t GEHEUGEN_BUDGET = 64u << 20;  // two documents of the largest size

class Server {
 public:
  using Handler = std::function<Antwoord(const Verzoek&)>;
  // Judges a request on its headers alone; an answer refuses it unread.
  using Keurder = std::function<std::optional<Antwoord>(const Verzoek&)>;
  Server();
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Binds and listens on "127.0.0.1:<port>" (port 0: any free port).
  bool luister(const std::string& adres, std::string& fout);
  // The bound address as "127.0.0.1:<port>".
  std::string adres() const;
  // Serves in background threads until stop().
  void dien(Handler handler, Keurder keurder, int draden = 4);
  // Closes the listener and every open connection at once.
  void stop();

 private:
  struct Binnen;
  std::unique_ptr<Binnen> b;
};

}  // namespace kern
