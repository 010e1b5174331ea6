// The read-me in the player's own sound folder `geluiden`, rewritten at every
// start so it always lists the names this version looks for.
#pragma once
#include <string>

namespace kern {
std::string leesMijTekst();
}
