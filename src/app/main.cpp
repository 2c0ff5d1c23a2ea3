#include "engine/world.hpp"
int main() { engine::World w; w.RunFrames(1); return 0; }
