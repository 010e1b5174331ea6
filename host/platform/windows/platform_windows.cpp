// Windows side of the platform layer: wide-character file and process calls,
// BCrypt random, MessageBoxW looked up by name.
#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0A00
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <bcrypt.h>
#include <shlobj.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <ctime>
#include <mutex>
#include <thread>

#include "../platform.h"

namespace platform {

namespace {
// Two passes: the first asks for the length in wide characters, the second converts into a buffer
// of exactly that size. Empty input returns at once, because a zero length makes the call fail.
std::wstring breed(const std::string& s) {
  if (s.empty()) return std::wstring();
  int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
  std::wstring w(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
  return w;
}
// Same two-pass conversion in the other direction; a string made with breed converts back to the
// same bytes.
std::string smal(const std::wstring& w) {
  if (w.empty()) return std::string();
  int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
  std::string s(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
  return s;
}
// FormatMessageW allocates the buffer, which LocalFree releases. Trailing line breaks, spaces and
// periods are trimmed so the text fits into messages such as "open x: …", and a code without a
// system text gives "fout" and its number.
std::string foutTekst(DWORD code) {
  wchar_t* buf = nullptr;
  DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                           nullptr, code, 0, reinterpret_cast<wchar_t*>(&buf), 0, nullptr);
  std::string s = n && buf ? smal(std::wstring(buf, n)) : "fout " + std::to_string(code);
  if (buf) LocalFree(buf);
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ' || s.back() == '.')) s.pop_back();
  return s;
}

// Quotes one argument by the rules of CommandLineToArgvW.
std::wstring citeer(const std::wstring& a) {
  // An argument stays bare only when it is non-empty and has no whitespace or quote; an empty
  // argument becomes "".
  if (!a.empty() && a.find_first_of(L" \t\n\v\"") == std::wstring::npos) return a;
  std::wstring r = L"\"";
  // schuin counts the backslashes still pending. Before a quote they are doubled, with one more to
  // escape the quote, and before the closing quote they are doubled; anywhere else they stay
  // single. Example: `C:\my dir\` becomes `"C:\my dir\\"`, and `say "hi"` becomes `"say \"hi\""`.
  std::size_t schuin = 0;
  for (wchar_t c : a) {
    if (c == L'\\') {
      ++schuin;
    } else if (c == L'"') {
      r.append(schuin * 2 + 1, L'\\');
      r.push_back(c);
      schuin = 0;
    } else {
      r.append(schuin, L'\\');
      r.push_back(c);
      schuin = 0;
    }
  }
  r.append(schuin * 2, L'\\');
  r.push_back(L'"');
  return r;
}

using MessageBoxWFn = int(WINAPI*)(HWND, LPCWSTR, LPCWSTR, UINT);
MessageBoxWFn berichtVenster() {
  // Looked up by name in user32.dll once, on first use; the static is initialised only once even
  // when several threads call it. When the lookup fails it stays nullptr, and toonVenster then
  // shows nothing and returns 0.
  static MessageBoxWFn fn = [] {
    HMODULE m = LoadLibraryW(L"user32.dll");
    return m ? reinterpret_cast<MessageBoxWFn>(reinterpret_cast<void*>(GetProcAddress(m, "MessageBoxW"))) : nullptr;
  }();
  return fn;
}
int toonVenster(const std::string& tekst, UINT vlaggen) {
  MessageBoxWFn fn = berichtVenster();
  if (!fn) return 0;
  return fn(nullptr, breed(tekst).c_str(), L"Trivelo 2027", vlaggen);
}
}  // namespace

Systeem ditSysteem() { return Systeem::windows; }

std::string omgeving(const std::string& naam) {
  std::wstring n = breed(naam);
  // The first call gives the length including the terminator, or 0 when the variable is absent;
  // the second returns the length without it, so the resize drops the terminator.
  DWORD len = GetEnvironmentVariableW(n.c_str(), nullptr, 0);
  if (len == 0) return std::string();
  std::wstring w(len, L'\0');
  DWORD r = GetEnvironmentVariableW(n.c_str(), w.data(), len);
  w.resize(r);
  return smal(w);
}
bool omgevingAanwezig(const std::string& naam) {
  // Tells an empty value from an absent variable: the last error is cleared first, so only
  // ERROR_ENVVAR_NOT_FOUND means absent.
  SetLastError(0);
  DWORD len = GetEnvironmentVariableW(breed(naam).c_str(), nullptr, 0);
  return len > 0 || GetLastError() != ERROR_ENVVAR_NOT_FOUND;
}
void wisOmgeving(const std::string& naam) { SetEnvironmentVariableW(breed(naam).c_str(), nullptr); }

std::string gebruikersMap() {
  // The AppData variable comes first, then the known folder (released with CoTaskMemFree), then
  // USERPROFILE.
  std::string a = omgeving("AppData");
  if (!a.empty()) return a;
  PWSTR p = nullptr;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &p)) && p) {
    std::string s = smal(p);
    CoTaskMemFree(p);
    if (!s.empty()) return s;
  }
  return omgeving("USERPROFILE");
}

bool maakMap(const std::string& pad, std::string& fout) {
  if (pad.empty()) {
    fout = "geen map opgegeven";
    return false;
  }
  std::wstring w = breed(pad);
  // Starts at index 3 to skip a drive root such as "C:\"; for "C:\a\b" it tries "C:\a" and then
  // "C:\a\b". The null attributes give each folder the default security.
  for (std::size_t i = 3; i <= w.size(); ++i) {
    if (i == w.size() || w[i] == L'\\' || w[i] == L'/') {
      std::wstring deel = w.substr(0, i);
      // Only the last part must succeed: the parts of a network path such as
      // \\server\share cannot be made and give other errors than "exists".
      if (!CreateDirectoryW(deel.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS && i == w.size()) {
        fout = "mkdir " + smal(deel) + ": " + foutTekst(GetLastError());
        return false;
      }
    }
  }
  // The last part may already exist as a file, so the result is checked to be a folder.
  if (!isMap(pad)) {
    fout = "mkdir " + pad + ": geen map";
    return false;
  }
  return true;
}

bool isBestand(const std::string& pad) {
  DWORD a = GetFileAttributesW(breed(pad).c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}
bool isMap(const std::string& pad) {
  DWORD a = GetFileAttributesW(breed(pad).c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}
std::string voegSamen(const std::string& map, const std::string& naam) {
  if (map.empty() || map.back() == '\\' || map.back() == '/') return map + naam;
  return map + "\\" + naam;
}

bool leesBestand(const std::string& pad, std::string& inhoud) {
  // Sharing read, write and delete lets other programs keep the file open, or even replace it,
  // while it is read.
  HANDLE h = CreateFileW(breed(pad).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  inhoud.clear();
  char buf[65536];
  DWORD n = 0;
  bool ok = true;
  while (true) {
    if (!ReadFile(h, buf, sizeof buf, &n, nullptr)) {
      ok = false;
      break;
    }
    if (n == 0) break;
    inhoud.append(buf, n);
  }
  CloseHandle(h);
  return ok;
}

namespace {
bool schrijfHandvat(HANDLE h, const char* p, std::size_t n) {
  while (n > 0) {
    // WriteFile takes a DWORD length, so each call carries at most 1 GiB, and the loop also
    // continues after a partial write.
    DWORD deel = n > (1u << 30) ? (1u << 30) : static_cast<DWORD>(n);
    DWORD w = 0;
    if (!WriteFile(h, p, deel, &w, nullptr)) return false;
    p += w;
    n -= w;
  }
  return true;
}
}  // namespace

// modus is not used here; CREATE_ALWAYS creates or truncates the file. The last error is captured
// before CloseHandle can change it.
bool schrijfBestand(const std::string& pad, const std::string& inhoud, int, std::string& fout) {
  HANDLE h = CreateFileW(breed(pad).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    fout = "open " + pad + ": " + foutTekst(GetLastError());
    return false;
  }
  bool ok = schrijfHandvat(h, inhoud.data(), inhoud.size());
  DWORD e = GetLastError();
  CloseHandle(h);
  if (!ok) fout = "write " + pad + ": " + foutTekst(e);
  return ok;
}

bool schrijfVeilig(const std::string& pad, const std::string_view inhoud, std::string& fout) {
  const std::string tmp = pad + ".tmp";
  // Share mode 0 keeps any other program from opening the temporary file while it is written, and
  // FlushFileBuffers puts it on disk before the rename.
  HANDLE h = CreateFileW(breed(tmp).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    fout = "open " + tmp + ": " + foutTekst(GetLastError());
    return false;
  }
  if (!schrijfHandvat(h, inhoud.data(), inhoud.size()) || !FlushFileBuffers(h)) {
    fout = "write " + tmp + ": " + foutTekst(GetLastError());
    CloseHandle(h);
    return false;
  }
  CloseHandle(h);
  // A virus scanner or an indexer may hold the target for a moment.
  DWORD e = 0;
  // Up to 40 tries, 25 ms apart, about one second, and only for access, sharing and lock errors;
  // any other error stops at once. MOVEFILE_WRITE_THROUGH returns only after the move is flushed.
  for (int poging = 0; poging < 40; ++poging) {
    if (MoveFileExW(breed(tmp).c_str(), breed(pad).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return true;
    e = GetLastError();
    if (e != ERROR_ACCESS_DENIED && e != ERROR_SHARING_VIOLATION && e != ERROR_LOCK_VIOLATION) break;
    Sleep(25);
  }
  fout = "rename " + tmp + " " + pad + ": " + foutTekst(e);
  return false;
}

bool verwijderBestand(const std::string& pad, std::string& fout) {
  if (DeleteFileW(breed(pad).c_str())) return true;
  DWORD e = GetLastError();
  // A missing file or a missing folder both count as removed.
  if (e == ERROR_FILE_NOT_FOUND || e == ERROR_PATH_NOT_FOUND) return true;
  fout = "remove " + pad + ": " + foutTekst(e);
  return false;
}

void* openLog(const std::string& pad, bool aanvullen) {
  // With only FILE_APPEND_DATA, every write lands at the end of the file, even with other writers;
  // CREATE_ALWAYS truncates when aanvullen is false.
  HANDLE h = CreateFileW(breed(pad).c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, aanvullen ? OPEN_ALWAYS : CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  // The HANDLE itself serves as the opaque log handle, and INVALID_HANDLE_VALUE becomes nullptr.
  return h == INVALID_HANDLE_VALUE ? nullptr : h;
}
void schrijfLog(void* log, const std::string& regel) {
  if (!log) {
    std::fwrite(regel.data(), 1, regel.size(), stderr);
    std::fflush(stderr);
    return;
  }
  // Write errors are not reported, as on Linux.
  schrijfHandvat(static_cast<HANDLE>(log), regel.data(), regel.size());
}
void sluitLog(void* log) {
  if (log) CloseHandle(static_cast<HANDLE>(log));
}

int64_t klokMs() { return static_cast<int64_t>(GetTickCount64()); }  // counts sleep too

std::string lokaleTijd() {
  SYSTEMTIME t;
  GetLocalTime(&t);
  char buf[32];
  // Same zero-padded layout as the Linux side.
  std::snprintf(buf, sizeof buf, "%04u/%02u/%02u %02u:%02u:%02u", t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute,
                t.wSecond);
  return buf;
}

bool willekeurig(uint8_t* buf, std::size_t n, std::string& fout) {
  // The system's preferred generator needs no algorithm handle; any status other than 0 is
  // reported as its number.
  NTSTATUS s = BCryptGenRandom(nullptr, buf, static_cast<ULONG>(n), BCRYPT_USE_SYSTEM_PREFERRED_RNG);
  if (s != 0) {
    fout = "BCryptGenRandom: status " + std::to_string(static_cast<long>(s));
    return false;
  }
  return true;
}

bool startLos(const std::string& programma, const std::vector<std::string>& argumenten, std::string& fout) {
  // The program comes first, quoted like each argument, so the child's CommandLineToArgvW splits
  // the line back into the same parts.
  std::wstring regel = citeer(breed(programma));
  for (auto& a : argumenten) regel += L" " + citeer(breed(a));
  STARTUPINFOW si {};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi {};
  std::wstring prog = breed(programma);
  // A bare name (rundll32) is looked up on the search path by the system.
  const wchar_t* app = (programma.find('\\') != std::string::npos || programma.find('/') != std::string::npos)
                           ? prog.c_str()
                           : nullptr;
  // regel.data() is passed as a writable buffer because CreateProcessW may change it. FALSE means
  // no handles are inherited, and the flags give the child its own process group and no console
  // window.
  if (!CreateProcessW(app, regel.data(), nullptr, nullptr, FALSE, CREATE_NEW_PROCESS_GROUP | CREATE_NO_WINDOW,
                      nullptr, nullptr, &si, &pi)) {
    fout = "start " + programma + ": " + foutTekst(GetLastError());
    return false;
  }
  // The thread handle is not needed and is closed at once; the detached thread closes the process
  // handle once the child has exited.
  CloseHandle(pi.hThread);
  HANDLE proces = pi.hProcess;
  std::thread([proces] {
    WaitForSingleObject(proces, INFINITE);
    CloseHandle(proces);
  }).detach();
  return true;
}

std::string zoekInPad(const std::string& naam) {
  wchar_t buf[MAX_PATH * 4];
  // SearchPathW adds ".exe" only when the name has no extension. A result as long as the buffer or
  // longer means it did not fit, and gives empty text.
  DWORD n = SearchPathW(nullptr, breed(naam).c_str(), L".exe", static_cast<DWORD>(std::size(buf)), buf, nullptr);
  if (n == 0 || n >= std::size(buf)) return std::string();
  return smal(std::wstring(buf, n));
}

// True only when the dialog returns 6; without MessageBoxW the result is 0, which counts as No.
bool jaNee(const std::string& tekst) { return toonVenster(tekst, 0x10024) == 6; }
void bericht(const std::string& tekst) { toonVenster(tekst, 0x40); }
void foutmelding(const std::string& tekst) { toonVenster(tekst, 0x10); }

void schrijfUit(const std::string& tekst) {
  // Byte for byte: a caller reading the build id expects "\n", not "\r\n".
  static const int binair = _setmode(_fileno(stdout), _O_BINARY);
  (void)binair;
  std::fwrite(tekst.data(), 1, tekst.size(), stdout);
  std::fflush(stdout);
}

}  // namespace platform
