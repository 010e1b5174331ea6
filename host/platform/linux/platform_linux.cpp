// Linux side of the platform layer: POSIX files, getrandom, posix_spawn.
#include "../platform.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {
std::string foutTekst(int e) { return std::strerror(e); }

// write may take fewer bytes than asked, so the loop continues until all n bytes are out. EINTR
// retries, and any other error returns false with errno left set.
bool schrijfAlles(int fd, const char* p, std::size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}

// Any non-empty DISPLAY or WAYLAND_DISPLAY counts as a desktop.
bool heeftBureaublad() { return !omgeving("DISPLAY").empty() || !omgeving("WAYLAND_DISPLAY").empty(); }

// Runs a dialog program and waits for it; returns its exit status or -1.
int draaiEnWacht(const std::string& programma, const std::vector<std::string>& args) {
  // argv[0] is the program path itself. posix_spawn does no search on the path, so the caller
  // passes a full path, as zoekInPad gives.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(programma.c_str()));
  for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid;
  if (posix_spawn(&pid, programma.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  // waitpid is retried when a signal interrupts it; a child that ends by a signal also gives -1.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A desktop dialog when there is a desktop and zenity; else false.
int dialoog(const char* soort, const std::string& tekst) {
  // -1 when there is no desktop, when zenity is not on the search path or when it cannot start;
  // otherwise zenity's exit status, where 0 means OK or Yes. "--no-markup" keeps the text from
  // being read as markup.
  if (!heeftBureaublad()) return -1;
  std::string z = zoekInPad("zenity");
  if (z.empty()) return -1;
  return draaiEnWacht(z, {soort, "--title=Trivelo 2027", "--no-markup", "--text=" + tekst});
}
}  // namespace

Systeem ditSysteem() { return Systeem::posix; }

std::string omgeving(const std::string& naam) {
  const char* v = std::getenv(naam.c_str());
  return v ? std::string(v) : std::string();
}
bool omgevingAanwezig(const std::string& naam) { return std::getenv(naam.c_str()) != nullptr; }
void wisOmgeving(const std::string& naam) { ::unsetenv(naam.c_str()); }

std::string gebruikersMap() {
  std::string xdg = omgeving("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is ignored, and HOME/.config is used instead.
  if (!xdg.empty() && xdg[0] == '/') return xdg;
  std::string home = omgeving("HOME");
  if (!home.empty()) return home + "/.config";
  return std::string();
}

bool maakMap(const std::string& pad, std::string& fout) {
  if (pad.empty()) {
    fout = "geen map opgegeven";
    return false;
  }
  // Make missing parents one by one, the last one with owner-only rights.
  std::string deel;
  // Example for "/home/u/.config/x": the empty part before the first slash is skipped, "/home",
  // "/home/u" and "/home/u/.config" are made with 0755 when missing, and the full path with 0700.
  // Folders that already exist keep their rights.
  std::size_t start = 0;
  while (true) {
    std::size_t slash = pad.find('/', start);
    deel = pad.substr(0, slash == std::string::npos ? pad.size() : slash);
    bool laatste = slash == std::string::npos;
    if (!deel.empty()) {
      if (::mkdir(deel.c_str(), laatste ? 0700 : 0755) != 0 && errno != EEXIST) {
        fout = "mkdir " + deel + ": " + foutTekst(errno);
        return false;
      }
    }
    if (laatste) break;
    start = slash + 1;
  }
  // mkdir also reports EEXIST when a file has that name, so a file at the path is caught here.
  if (!isMap(pad)) {
    fout = "mkdir " + pad + ": " + foutTekst(ENOTDIR);
    return false;
  }
  return true;
}

bool isBestand(const std::string& pad) {
  struct stat s {};
  return ::stat(pad.c_str(), &s) == 0 && !S_ISDIR(s.st_mode);
}
bool isMap(const std::string& pad) {
  struct stat s {};
  return ::stat(pad.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}
std::string voegSamen(const std::string& map, const std::string& naam) {
  if (map.empty() || map.back() == '/') return map + naam;
  return map + "/" + naam;
}

bool leesBestand(const std::string& pad, std::string& inhoud) {
  int fd = ::open(pad.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat s {};
  // fstat on the open descriptor refuses folders, so the check and the read concern the same file.
  if (::fstat(fd, &s) != 0 || S_ISDIR(s.st_mode)) {
    ::close(fd);
    return false;
  }
  inhoud.clear();
  // The size only reserves memory. Reading goes on to end of file, so a file that changes size is
  // still read whole.
  inhoud.reserve(static_cast<std::size_t>(s.st_size));
  char buf[65536];
  while (true) {
    ssize_t r = ::read(fd, buf, sizeof buf);
    if (r < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return false;
    }
    if (r == 0) break;
    inhoud.append(buf, static_cast<std::size_t>(r));
  }
  ::close(fd);
  return true;
}

bool schrijfBestand(const std::string& pad, const std::string& inhoud, int modus, std::string& fout) {
  // modus applies only when the file is created, narrowed by the umask; an existing file keeps its
  // rights.
  int fd = ::open(pad.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, modus);
  if (fd < 0) {
    fout = "open " + pad + ": " + foutTekst(errno);
    return false;
  }
  bool ok = schrijfAlles(fd, inhoud.data(), inhoud.size());
  // errno is saved before close can change it. A close failure counts only when the write itself
  // succeeded.
  int e = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    e = errno;
  }
  if (!ok) fout = "write " + pad + ": " + foutTekst(e);
  return ok;
}

bool schrijfVeilig(const std::string& pad, const std::string_view inhoud, std::string& fout) {
  const std::string tmp = pad + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    fout = "open " + tmp + ": " + foutTekst(errno);
    return false;
  }
  // The data is forced to disk before the rename, so after a crash the name never points at an
  // unwritten file.
  if (!schrijfAlles(fd, inhoud.data(), inhoud.size()) || ::fsync(fd) != 0) {
    fout = "write " + tmp + ": " + foutTekst(errno);
    ::close(fd);
    return false;
  }
  if (::close(fd) != 0) {
    fout = "close " + tmp + ": " + foutTekst(errno);
    return false;
  }
  if (::rename(tmp.c_str(), pad.c_str()) != 0) {
    fout = "rename " + tmp + " " + pad + ": " + foutTekst(errno);
    return false;
  }
  // Make the rename itself durable: flush the folder entry.
  std::string map = pad.substr(0, pad.find_last_of('/') == std::string::npos ? 0 : pad.find_last_of('/'));
  if (map.empty()) map = ".";
  int dfd = ::open(map.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

bool verwijderBestand(const std::string& pad, std::string& fout) {
  if (::unlink(pad.c_str()) == 0 || errno == ENOENT) return true;
  fout = "remove " + pad + ": " + foutTekst(errno);
  return false;
}

void* openLog(const std::string& pad, bool aanvullen) {
  int fd = ::open(pad.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (aanvullen ? O_APPEND : O_TRUNC), 0666);
  if (fd < 0) return nullptr;
  if (!aanvullen) {
    // Appending from here on keeps lines whole when an older program that is
    // being replaced still writes its last line.
    int vlag = ::fcntl(fd, F_GETFL);
    ::fcntl(fd, F_SETFL, vlag | O_APPEND);
  }
  // The handle is the descriptor plus one, so that descriptor 0 does not become nullptr, which
  // schrijfLog takes as standard error.
  return reinterpret_cast<void*>(static_cast<intptr_t>(fd) + 1);
}
void schrijfLog(void* log, const std::string& regel) {
  if (!log) {
    std::fwrite(regel.data(), 1, regel.size(), stderr);
    std::fflush(stderr);
    return;
  }
  int fd = static_cast<int>(reinterpret_cast<intptr_t>(log) - 1);
  // Write errors are not reported: a line that cannot be written is lost.
  schrijfAlles(fd, regel.data(), regel.size());
}
void sluitLog(void* log) {
  if (log) ::close(static_cast<int>(reinterpret_cast<intptr_t>(log) - 1));
}

int64_t klokMs() {
  struct timespec ts {};
  ::clock_gettime(CLOCK_BOOTTIME, &ts);
  // Example: 5 s and 250000000 ns give 5250 ms.
  return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

std::string lokaleTijd() {
  std::time_t t = std::time(nullptr);
  std::tm tm {};
  ::localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y/%m/%d %H:%M:%S", &tm);
  return buf;
}

bool willekeurig(uint8_t* buf, std::size_t n, std::string& fout) {
  std::size_t klaar = 0;
  while (klaar < n) {
    // getrandom may return fewer bytes than asked or be interrupted; each round asks for the rest
    // until all n bytes are filled.
    ssize_t r = ::getrandom(buf + klaar, n - klaar, 0);
    if (r < 0) {
      if (errno == EINTR) continue;
      fout = "getrandom: " + foutTekst(errno);
      return false;
    }
    klaar += static_cast<std::size_t>(r);
  }
  return true;
}

bool startLos(const std::string& programma, const std::vector<std::string>& argumenten, std::string& fout) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(programma.c_str()));
  for (auto& a : argumenten) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  // POSIX_SPAWN_SETSID starts the child in a new session, apart from the host's terminal and
  // process group.
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
  // The child must not inherit our listening socket or log: everything we
  // open is O_CLOEXEC, so plain spawn is enough.
  pid_t pid;
  int r = posix_spawn(&pid, programma.c_str(), nullptr, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  if (r != 0) {
    // posix_spawn returns the error number itself and does not set errno, so r is the error to
    // show.
    fout = "start " + programma + ": " + foutTekst(r);
    return false;
  }
  // The detached thread reaps the child when it exits, so that no zombie stays behind; its exit
  // status is never read.
  std::thread([pid] {
    int status;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

std::string zoekInPad(const std::string& naam) {
  std::string pad = omgeving("PATH");
  std::size_t start = 0;
  // Empty entries, as in "::" or a trailing ":", are skipped and not taken as the current folder.
  // A candidate counts only when it is not a folder and has execute permission.
  while (start <= pad.size()) {
    std::size_t dp = pad.find(':', start);
    std::string map = pad.substr(start, dp == std::string::npos ? std::string::npos : dp - start);
    if (!map.empty()) {
      std::string kandidaat = voegSamen(map, naam);
      if (isBestand(kandidaat) && ::access(kandidaat.c_str(), X_OK) == 0) return kandidaat;
    }
    if (dp == std::string::npos) break;
    start = dp + 1;
  }
  return std::string();
}

bool jaNee(const std::string& tekst) {
  // zenity exits 0 for Yes and with another status for No or a closed dialog.
  int r = dialoog("--question", tekst);
  if (r < 0) {
    std::fprintf(stderr, "%s\n", tekst.c_str());
    return false;  // no desktop to answer on: counts as No
  }
  return r == 0;
}
void bericht(const std::string& tekst) {
  // Without a dialog the text goes to standard error, for bericht and foutmelding alike.
  if (dialoog("--info", tekst) < 0) std::fprintf(stderr, "%s\n", tekst.c_str());
}
void foutmelding(const std::string& tekst) {
  if (dialoog("--error", tekst) < 0) std::fprintf(stderr, "%s\n", tekst.c_str());
}

void schrijfUit(const std::string& tekst) {
  // Written raw and flushed at once, so a reading process gets the text without delay.
  std::fwrite(tekst.data(), 1, tekst.size(), stdout);
  std::fflush(stdout);
}

}  // namespace platform
