// The blob of page files, placed in the program by blob_ingebed.S.
#include "blob.h"

extern "C" const char trivelo_blob_begin[];
extern "C" const char trivelo_blob_einde[];

namespace kern {
std::string_view ingebedBlob() {
  return std::string_view(trivelo_blob_begin, static_cast<std::size_t>(trivelo_blob_einde - trivelo_blob_begin));
}
}  // namespace kern
