// Screenshots of the screens for the README: each drawn as an SVG file from
// its golden screen, so that the pictures show what the tests hold.
// Usage: screenshot GOLDEN_DIRECTORY IMAGE_DIRECTORY
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/screenshot/doc_screens.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: screenshot GOLDEN_DIRECTORY IMAGE_DIRECTORY\n";
    return 2;
  }
  for (const quellmark::screenshot::DocScreen& screen : quellmark::screenshot::docScreens()) {
    const std::string from = std::string(argv[1]) + "/" + std::string(screen.golden) + ".txt";
    std::ifstream golden(from, std::ios::binary);
    std::ostringstream text;
    text << golden.rdbuf();
    if (!golden) {
      std::cerr << "screenshot: cannot read " << from << '\n';
      return 1;
    }
    const std::string to = std::string(argv[2]) + "/" + std::string(screen.image) + ".svg";
    std::ofstream image(to, std::ios::binary);
    try {
      image << quellmark::screenshot::svgOfGolden(text.str());
    } catch (const std::invalid_argument& error) {
      std::cerr << "screenshot: " << from << ": " << error.what() << '\n';
      return 1;
    }
    if (!image.flush()) {
      std::cerr << "screenshot: cannot write " << to << '\n';
      return 1;
    }
  }
  return 0;
}
