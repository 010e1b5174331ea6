/*
 * Keeps one log handle, shared by all threads behind a mutex. Open swaps in a new handle and
 * closes the old one, sluit clears it, and schrijf writes each line under the lock.
 */
#include "logboek.h"

#include <mutex>

#include "../platform/platform.h"
#include "besluiten.h"

namespace logboek {
namespace {
std::mutex mu;
void* bestand = nullptr;
}  // namespace

void open(const std::string& pad, bool aanvullen) {
  // Opened before taking the lock, so slow opening never blocks writers.
  void* b = platform::openLog(pad, aanvullen);
  std::lock_guard<std::mutex> slot(mu);
  if (bestand) platform::sluitLog(bestand);
  bestand = b;
}

void sluit() {
  std::lock_guard<std::mutex> slot(mu);
  platform::sluitLog(bestand);
  bestand = nullptr;
}

void schrijf(const std::string& regel) {
  std::string tekst = platform::lokaleTijd() + " " + besluit::logTekst(regel) + "\n";
  std::lock_guard<std::mutex> slot(mu);
  platform::schrijfLog(bestand, tekst);
}
}  // namespace logboek
