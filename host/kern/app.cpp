/*
 * Implements the process-wide App record. gezien refreshes the last-seen time from the injected
 * clock under mu. The stop signal is set once under its own mutex and wakes every waiter in
 * wachtOpStop. willekeurigHex turns platform random bytes into hex text.
 */
#include "app.h"

#include <vector>

#include "../platform/platform.h"

namespace kern {

std::atomic<bool> netGeinstalleerd{false};

void App::gezien() {
  std::lock_guard<std::mutex> slot(mu);
  laatstZien = klok();
  sluitSinds = 0;
}

void App::stopNu() {
  // call_once means only the first caller sets stop and notifies; later or concurrent calls return
  // without touching stopMu.
  std::call_once(stopEens, [this] {
    std::lock_guard<std::mutex> slot(stopMu);
    stop = true;
    stopCv.notify_all();
  });
}

void App::wachtOpStop() {
  std::unique_lock<std::mutex> slot(stopMu);
  stopCv.wait(slot, [this] { return stop; });
}

bool App::gestopt() {
  std::lock_guard<std::mutex> slot(stopMu);
  return stop;
}

std::string willekeurigHex(std::size_t n, std::string& fout) {
  std::vector<uint8_t> buf(n);
  if (!platform::willekeurig(buf.data(), n, fout)) return std::string();
  static const char* hex = "0123456789abcdef";
  std::string s;
  s.reserve(n * 2);
  for (uint8_t b : buf) {
    // Each byte gives two characters, high nibble first: 0xa7 becomes "a7", so n bytes give 2n
    // characters.
    s.push_back(hex[b >> 4]);
    s.push_back(hex[b & 15]);
  }
  return s;
}

}  // namespace kern
