// The HTTP/1.1 server on the loopback interface. It turns each request into
// a Verzoek for the handler and sends back its Antwoord; connections are
// served concurrently on a small pool of threads. Request headers must arrive
// within 10 s.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "web.h"

namespace kern {

class Server {
 public:
  using Handler = std::function<Antwoord(const Verzoek&)>;
  Server();
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Binds and listens on "127.0.0.1:<port>" (port 0: any free port).
  bool luister(const std::string& adres, std::string& fout);
  // The bound address as "127.0.0.1:<port>".
  std::string adres() const;
  // Serves in background threads until stop().
  void dien(Handler handler, int draden = 4);
  // Closes the listener and every open connection at once.
  void stop();

 private:
  struct Binnen;
  std::unique_ptr<Binnen> b;
};

}  // namespace kern
