// The host's one door to the operating system. Everything that differs
// between Windows and Linux lives behind these functions; the rest of the
// host never includes a system header and never asks which system it runs on.
// Texts are UTF-8 everywhere; the Windows side converts at the boundary.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Which rules the pure decision functions should follow (window candidates).
enum class Systeem { posix, windows };
Systeem ditSysteem();

// --- environment ---------------------------------------------------------
// Empty text when the variable is absent.
std::string omgeving(const std::string& naam);
bool omgevingAanwezig(const std::string& naam);
void wisOmgeving(const std::string& naam);

// --- folders and files ---------------------------------------------------
// The user's configuration folder (roaming application data on Windows),
// else the home folder, else empty.
std::string gebruikersMap();
// Creates the folder (and missing parents) with owner-only rights when it is
// missing. False with the system's error text on failure.
bool maakMap(const std::string& pad, std::string& fout);
bool isBestand(const std::string& pad);  // exists and is not a folder
bool isMap(const std::string& pad);
std::string voegSamen(const std::string& map, const std::string& naam);
// Whole file into `inhoud`; false when it cannot be read.
bool leesBestand(const std::string& pad, std::string& inhoud);
// Writes a file in one go (created or truncated) with the given mode.
bool schrijfBestand(const std::string& pad, const std::string& inhoud, int modus, std::string& fout);
// Writes `inhoud` to `pad + ".tmp"` (mode 0600), flushes it to disk and
// renames it over `pad`: a reader or a crash sees the old or the new file,
// never a mix. On Windows the rename is retried while the target is briefly
// in use. The caller serialises writes of one target.
bool schrijfVeilig(const std::string& pad, const std::string_view inhoud, std::string& fout);
// Removes a file; a file that does not exist counts as removed.
bool verwijderBestand(const std::string& pad, std::string& fout);

// --- log file --------------------------------------------------------------
// Opens the log for writing (mode 0666 before the umask), appending or
// truncating. Returns an opaque handle (nullptr when it cannot be opened).
void* openLog(const std::string& pad, bool aanvullen);
void schrijfLog(void* log, const std::string& regel);  // nullptr: standard error
void sluitLog(void* log);

// --- time and chance -------------------------------------------------------
// Milliseconds on a clock that never goes back and keeps running while the
// computer sleeps, so that a sleep shows as a jump.
int64_t klokMs();
// Local date and time as "2026/11/23 20:13:05".
std::string lokaleTijd();
// Bytes from the system's cryptographic random source.
bool willekeurig(uint8_t* buf, std::size_t n, std::string& fout);

// --- processes -------------------------------------------------------------
// Starts a program that outlives the host (own process group, no console
// window); the host does not wait for it but collects its exit in the
// background. False with the error text when it cannot be started.
bool startLos(const std::string& programma, const std::vector<std::string>& argumenten, std::string& fout);
// Full path of a program found on the search path, or empty.
std::string zoekInPad(const std::string& naam);

// --- messages to the player outside the window ------------------------------
bool jaNee(const std::string& tekst);
void bericht(const std::string& tekst);
void foutmelding(const std::string& tekst);

// --- output ------------------------------------------------------------------
void schrijfUit(const std::string& tekst);  // standard output, flushed

}  // namespace platform
