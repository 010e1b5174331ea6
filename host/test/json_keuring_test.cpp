#include <gtest/gtest.h>

#include <string>

#include "../kern/besluiten.h"

using namespace std::string_literals;

TEST(JsonKeuring, ElkeByteTelt) {
  struct Geval {
    std::string tekst;
    bool goed;
  } gevallen[] = {
      {R"({"a":1})", true},
      {" \t\r\n[1, 2.5e-3, -0, 0.0E+1, true, false, null, \"x\", {}, []] \n", true},
      {"null", true},
      {"42", true},
      {"{\"a\":1}\0garbage"s, false},  // a NUL ends nothing: the bytes after it count
      {"{\"a\":1}\0"s, false},
      {"\0{}"s, false},
      {"\xEF\xBB\xBF{}", false},  // a byte-order mark is not JSON white space
      {R"({"a":1} x)", false},
      {"{} {}", false},
      {"\v{}", false},
      {"", false},
      {"   ", false},
      // Numbers: the grammar decides, not the range of a double.
      {"1e400", true},
      {"-1e-400", true},
      {"123456789012345678901234567890", true},
      {R"({"n":1e999999})", true},
      {"01", false},
      {"1.", false},
      {".5", false},
      {"-", false},
      {"+1", false},
      {"1e", false},
      {"1e+", false},
      {"0x10", false},
      {"NaN", false},
      {"Infinity", false},
      // Strings.
      {R"("\ud800")", true},  // a lone surrogate escape, as JavaScript writes one
      {R"("\u00e9\n\t\"\\\/")", true},
      {"\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\"", true},
      {"\"\xC0\xAF\"", false},          // overlong
      {"\"\xED\xA0\x80\"", false},      // an encoded surrogate
      {"\"\xF4\x90\x80\x80\"", false},  // above U+10FFFF
      {"\"\xC3\"", false},              // cut off
      {"\xff", false},
      {"\"a\tb\"", false},  // control characters must be escaped
      {R"("\x41")", false},
      {R"("\u12")", false},
      {R"("open)", false},
      // Structure.
      {"[1,]", false},
      {"[,1]", false},
      {R"({"a"})", false},
      {R"({"a":1,})", false},
      {"{1:2}", false},
      {"{'a':1}", false},
      {"nul", false},
      {"truex", false},
      {"[", false},
      {"]", false},
      {"[1]]", false},
      {"{]", false},
  };
  for (auto& g : gevallen) EXPECT_EQ(besluit::eenJsonWaarde(g.tekst), g.goed) << g.tekst;
}

TEST(JsonKeuring, DiepGenest) {
  const std::size_t n = 1000000;
  EXPECT_TRUE(besluit::eenJsonWaarde(std::string(n, '[') + std::string(n, ']')));
  EXPECT_FALSE(besluit::eenJsonWaarde(std::string(n, '[') + std::string(n - 1, ']')));
  std::string obj;
  for (int i = 0; i < 100000; ++i) obj += R"({"a":)";
  obj += "1" + std::string(100000, '}');
  EXPECT_TRUE(besluit::eenJsonWaarde(obj));
}

TEST(JsonKeuring, TaalUitInstellingen) {
  struct Geval {
    std::string tekst;
    const char* taal;
  } gevallen[] = {
      {R"({"taal":"en"})", "en"},
      {R"({"x":{"taal":"nl"},"taal":"en"})", "en"},
      {R"({"t\u0061al":"\u006el"})", "nl"},
      {R"({"taal":"en","taal":"nl"})", "nl"},  // the last one counts, as in the page
      {R"({"taal":"en","taal":5})", ""},
      {R"({"taal":["en"]})", ""},
      {R"(["taal","en"])", ""},
      {"{\"taal\":\"en\"}\0junk"s, ""},  // the whole document must be valid
      {"\xEF\xBB\xBF{\"taal\":\"en\"}", ""},
      {R"({"taal":"en","n":1e400})", "en"},
  };
  for (auto& g : gevallen) EXPECT_EQ(besluit::taalUitInstellingen(g.tekst), g.taal) << g.tekst;
}
