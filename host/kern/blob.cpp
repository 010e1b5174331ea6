/*
 * Reads the embedded file table into a map of views into the blob's bytes, and inflates
 * gzip-stored entries lazily. leesBlob reads every row before checking ranges, then checks each
 * row's range against the data area as it adds it. The map holds views, so the data given to
 * leesBlob must outlive the Blob. platte inflates a gzip entry once per Bestand; the shared_ptr
 * members let copies share that work and its result.
 */
#include "blob.h"

#include <cstring>
#include <vector>
#include <zlib.h>

namespace kern {

namespace {
bool lees(std::string_view data, std::size_t& pos, void* doel, std::size_t n) {
  // Comparing against the remaining size keeps pos + n from overflowing; pos never passes
  // data.size().
  if (data.size() - pos < n) return false;
  std::memcpy(doel, data.data() + pos, n);
  pos += n;
  return true;
}
// p[3] is widened before shifting by 24, so its high bit does not land in a signed int's sign bit.
uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
}  // namespace

const Bestand* Blob::zoek(std::string_view pad) const {
  auto it = bestanden.find(pad);
  return it == bestanden.end() ? nullptr : &it->second;
}

std::string_view Blob::platte(const Bestand& b) const {
  if (!b.gz) return b.opgeslagen;
  std::call_once(*b.eens, [&b] {
    std::string uit;
    uit.reserve(b.grootte);
    // A broken stream or a size other than grootte leaves plat empty. call_once does not retry, so
    // every later call returns the empty view.
    if (pakUit(b.opgeslagen, uit) && uit.size() == b.grootte) *b.plat = std::move(uit);
  });
  if (b.plat->size() != b.grootte) return std::string_view();
  return *b.plat;
}

bool leesBlob(std::string_view data, Blob& blob, std::string& fout) {
  std::size_t pos = 0;
  char magie[8];
  unsigned char vier[4];
  if (!lees(data, pos, magie, 8) || std::memcmp(magie, "TRVBLOB1", 8) != 0) {
    fout = "geen bestandsblok";
    return false;
  }
  if (!lees(data, pos, vier, 4)) {
    fout = "bestandsblok afgebroken";
    return false;
  }
  uint32_t aantal = le32(vier);
  struct Rij {
    std::string pad;
    bool gz;
    uint32_t grootte, opgeslagen, begin;
  };
  std::vector<Rij> rijen;
  for (uint32_t i = 0; i < aantal; ++i) {
    unsigned char twee[2], vlag;
    unsigned char rest[12];
    // A short row stops the loop; the count check after it then reports the truncation.
    if (!lees(data, pos, twee, 2)) break;
    std::size_t len = twee[0] | (twee[1] << 8);
    if (data.size() - pos < len) break;
    std::string pad(data.substr(pos, len));
    pos += len;
    if (!lees(data, pos, &vlag, 1) || !lees(data, pos, rest, 12)) break;
    rijen.push_back({pad, vlag != 0, le32(rest), le32(rest + 4), le32(rest + 8)});
  }
  if (rijen.size() != aantal) {
    fout = "bestandsblok afgebroken";
    return false;
  }
  std::string_view gebied = data.substr(pos);
  for (auto& r : rijen) {
    // Written as a subtraction so begin + stored size cannot overflow. Example: a 100-byte area,
    // begin 90 and stored size 20 fail, since only 10 bytes remain.
    if (r.begin > gebied.size() || gebied.size() - r.begin < r.opgeslagen) {
      fout = "bestandsblok afgebroken bij " + r.pad;
      return false;
    }
    Bestand b;
    b.gz = r.gz;
    b.grootte = r.grootte;
    b.opgeslagen = gebied.substr(r.begin, r.opgeslagen);
    // emplace keeps the first row of a repeated path and drops later ones.
    blob.bestanden.emplace(r.pad, std::move(b));
  }
  return true;
}

bool pakUit(std::string_view gz, std::string& uit) {
  z_stream z{};
  // 16 + MAX_WBITS makes zlib expect a gzip wrapper.
  if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) return false;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gz.data()));
  z.avail_in = static_cast<uInt>(gz.size());
  char buf[1 << 16];
  int r;
  do {
    z.next_out = reinterpret_cast<Bytef*>(buf);
    z.avail_out = sizeof buf;
    r = inflate(&z, Z_NO_FLUSH);
    // Any code other than Z_OK or Z_STREAM_END gives false, including the buffer error a cut-off
    // stream ends in.
    if (r != Z_OK && r != Z_STREAM_END) {
      inflateEnd(&z);
      return false;
    }
    uit.append(buf, sizeof buf - z.avail_out);
  } while (r != Z_STREAM_END);
  inflateEnd(&z);
  return true;
}

}  // namespace kern
