/*
 * Passes the arguments after the program's name, the standard streams and, where it is compiled
 * in, the SDL2 window runner to RunApp.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/driver.hpp"

#ifdef HOTSPRING_WINDOW
#include "engine/backends/sdl2/window.hpp"
#endif

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::WindowRunner window;
#ifdef HOTSPRING_WINDOW
  window = [](engine::World& world) { return engine::sdl2::RunWindow(world); };
#endif
  return app::RunApp(args, std::cin, std::cout, std::cerr, window);
}
