// The application record: one per process, made once at start and shared by
// every request handler and the watchdog. Fields the handlers share are only
// touched under `mu`.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

namespace kern {

struct App {
  std::string map_;   // data folder
  std::string token;  // 32 lowercase hex characters
  std::string host;   // "127.0.0.1:<port>"

  std::mutex mu;  // guards the four fields below
  int logRegels = 0;
  int64_t laatstZien = 0;
  int64_t sluitSinds = 0;  // 0: no close reported
  std::string pagina;

  std::function<int64_t()> klok;  // ms; the platform clock outside tests

  // Sign of life from the page: clears a reported close.
  void gezien();
  // Closes `stop` once; later calls do nothing.
  void stopNu();
  void wachtOpStop();
  bool gestopt();

 private:
  std::mutex stopMu;
  std::condition_variable stopCv;
  bool stop = false;
  std::once_flag stopEens;
};

// Set at start when this program was started right after its installation;
// read and cleared in one atomic step by the first installation status request.
extern std::atomic<bool> netGeinstalleerd;

// Lowercase hexadecimal text of `n` random bytes, or empty with `fout` set.
std::string willekeurigHex(std::size_t n, std::string& fout);

}  // namespace kern
