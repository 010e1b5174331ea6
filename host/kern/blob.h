// The page's files as embedded in the program: one blob made at build time by
// tools/maak-blob.js. Text files are stored gzip-compressed; their plain form
// is inflated on first need and kept (byte ranges and browsers without gzip).
//
// Layout (little-endian): "TRVBLOB1", u32 count, then per file
//   u16 path length, path (no leading "/"), u8 gzip flag,
//   u32 plain size, u32 stored size, u32 offset into the data area,
// then the data area.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace kern {

struct Bestand {
  bool gz = false;
  std::string_view opgeslagen;  // the bytes as stored (gzip or plain)
  uint32_t grootte = 0;         // plain size
  // Plain form of a gzip-stored file, made once.
  std::shared_ptr<std::once_flag> eens = std::make_shared<std::once_flag>();
  std::shared_ptr<std::string> plat = std::make_shared<std::string>();
};

struct Blob {
  std::map<std::string, Bestand, std::less<>> bestanden;
  const Bestand* zoek(std::string_view pad) const;
  // The plain bytes; empty view when a stored gzip stream is broken.
  std::string_view platte(const Bestand& b) const;
};

// Reads the table of a blob; false with a reason when the bytes are not one.
bool leesBlob(std::string_view data, Blob& blob, std::string& fout);
// The blob linked into the program.
std::string_view ingebedBlob();
// gzip stream → plain bytes; false when the stream is broken.
bool pakUit(std::string_view gz, std::string& uit);

}  // namespace kern
