// Trivelo 2027: the game program.
#include "kern/start.h"

int main(int argc, char** argv) { return kern::start(argc, argv); }
