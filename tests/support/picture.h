#pragma once
// Screenshots read back for checks on the picture as a whole.
#include <string>
#include <vector>

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;  // tightly packed rows, top row first
};

// False when the file is not a readable PNG.
bool readPicture(const std::string& path, Picture& picture);
// The mean of every channel of every pixel, 0..255.
double meanBrightness(const Picture& picture);
