// The strict check of stored documents: is every byte part of one JSON value?
// A small scanner of the JSON grammar with its own stack instead of recursion,
// so a document of any depth is judged in one pass without building it.
#include <vector>

#include "besluiten.h"

namespace besluit {

namespace {

bool isCijfer(char c) { return c >= '0' && c <= '9'; }
bool isHex(char c) { return isCijfer(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// A string from just after its opening quote; `i` ends just past the closing one.
bool leesTekst(std::string_view s, std::size_t& i) {
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == '"') {
      ++i;
      return true;
    }
    if (c == '\\') {
      if (++i >= s.size()) return false;
      char e = s[i];
      if (e == 'u') {
        if (i + 4 >= s.size()) return false;
        for (std::size_t k = 1; k <= 4; ++k)
          if (!isHex(s[i + k])) return false;
        i += 5;
      } else if (e == '"' || e == '\\' || e == '/' || e == 'b' || e == 'f' || e == 'n' || e == 'r' || e == 't') {
        ++i;
      } else {
        return false;
      }
      continue;
    }
    if (c < 0x20) return false;  // control characters must be escaped
    char32_t t;
    std::size_t n = utf8Teken(s, i, t);
    if (n == 0) return false;
    i += n;
  }
  return false;
}

bool leesGetal(std::string_view s, std::size_t& i) {
  auto cijfers = [&] {
    std::size_t b = i;
    while (i < s.size() && isCijfer(s[i])) ++i;
    return i > b;
  };
  if (s[i] == '-') ++i;
  if (i >= s.size()) return false;
  if (s[i] == '0') ++i;
  else if (!cijfers()) return false;
  if (i < s.size() && s[i] == '.') {
    ++i;
    if (!cijfers()) return false;
  }
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (!cijfers()) return false;
  }
  return true;
}

// Runs over the whole text; `bijTekst(diepte, isSleutel, inhoud)` sees every
// string (without its quotes, escapes left as written).
template <class BijTekst>
bool scan(std::string_view s, BijTekst&& bijTekst) {
  enum { waarde, waardeOfEinde, sleutel, sleutelOfEinde, dubbelePunt, naWaarde } staat = waarde;
  std::vector<bool> inObject;  // the open containers, innermost last
  std::size_t i = 0;
  auto sluitBak = [&] {  // the closing bracket of the innermost container
    inObject.pop_back();
    ++i;
    staat = naWaarde;
  };
  for (;;) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
    if (i == s.size()) return staat == naWaarde && inObject.empty();
    char c = s[i];
    switch (staat) {
      case waardeOfEinde:
        if (c == ']') {
          sluitBak();
          break;
        }
        [[fallthrough]];
      case waarde:
        if (c == '{' || c == '[') {
          inObject.push_back(c == '{');
          ++i;
          staat = c == '{' ? sleutelOfEinde : waardeOfEinde;
        } else if (c == '"') {
          std::size_t b = ++i;
          if (!leesTekst(s, i)) return false;
          bijTekst(inObject.size(), false, s.substr(b, i - 1 - b));
          staat = naWaarde;
        } else if (c == '-' || isCijfer(c)) {
          if (!leesGetal(s, i)) return false;
          staat = naWaarde;
        } else {
          bool gevonden = false;
          for (std::string_view w : {"true", "false", "null"})
            if (s.substr(i, w.size()) == w) {
              i += w.size();
              gevonden = true;
              break;
            }
          if (!gevonden) return false;
          staat = naWaarde;
        }
        break;
      case sleutelOfEinde:
        if (c == '}') {
          sluitBak();
          break;
        }
        [[fallthrough]];
      case sleutel: {
        if (c != '"') return false;
        std::size_t b = ++i;
        if (!leesTekst(s, i)) return false;
        bijTekst(inObject.size(), true, s.substr(b, i - 1 - b));
        staat = dubbelePunt;
        break;
      }
      case dubbelePunt:
        if (c != ':') return false;
        ++i;
        staat = waarde;
        break;
      case naWaarde:
        if (inObject.empty()) return false;  // something after the value
        if (c == (inObject.back() ? '}' : ']')) {
          sluitBak();
        } else if (c == ',') {
          staat = inObject.back() ? sleutel : waarde;
          ++i;
        } else {
          return false;
        }
        break;
    }
  }
}

// The text of a string's inside with its escapes resolved, as far as needed to
// compare it with plain ASCII words: any character beyond ASCII becomes 0x80.
std::string alsAscii(std::string_view rauw) {
  std::string uit;
  for (std::size_t i = 0; i < rauw.size(); ++i) {
    char c = rauw[i];
    if (c != '\\') {
      uit.push_back(c);
      continue;
    }
    char e = rauw[++i];  // the scan guarantees a complete escape
    static const std::string_view VAN = "bfnrt", NAAR = "\b\f\n\r\t";
    if (e == 'u') {
      unsigned v = std::stoul(std::string(rauw.substr(i + 1, 4)), nullptr, 16);
      uit.push_back(v < 0x80 ? static_cast<char>(v) : '\x80');
      i += 4;
    } else if (std::size_t p = VAN.find(e); p != std::string_view::npos) {
      uit.push_back(NAAR[p]);
    } else {
      uit.push_back(e);
    }
  }
  return uit;
}

}  // namespace

bool eenJsonWaarde(std::string_view tekst) {
  return scan(tekst, [](std::size_t, bool, std::string_view) {});
}

std::string taalUitInstellingen(std::string_view tekst) {
  bool volgendeIsTaal = false;
  std::string taal;
  bool ok = scan(tekst, [&](std::size_t diepte, bool isSleutel, std::string_view rauw) {
    if (diepte != 1) return;
    if (isSleutel) {
      volgendeIsTaal = alsAscii(rauw) == "taal";
      if (volgendeIsTaal) taal.clear();  // a later "taal" replaces an earlier one
    } else if (volgendeIsTaal) {
      taal = alsAscii(rauw);
      volgendeIsTaal = false;
    }
  });
  return ok ? taal : std::string();
}

}  // namespace besluit
