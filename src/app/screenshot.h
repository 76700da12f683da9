#pragma once
#include <string>
#include <vector>

// Writes tightly packed RGB rows, top row first, as a PNG file.
bool writePng(const std::string& path, const std::vector<unsigned char>& rgb, int width, int height);
// Saves the back buffer; reports a failure on stderr.
bool saveScreenshot(const std::string& path);
