// The game's own icon for a phone's home screen and the browser: a ball flying over the city's skyline
// against the sky. One recipe paints every size, plainly (a rounded square on a clear ground) or maskable
// (edge to edge, with the ball inside the middle circle that every launcher's mask keeps).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "canvas.h"

namespace slugger::art {

struct AppIcon {
  std::string file;  // relative to the icons' folder
  int size = 0;
  bool maskable = false;
};

// Every icon the web app's manifest names, in a fixed order.
std::vector<AppIcon> AppIcons();

// Paints the icon into a square canvas.
void PaintAppIcon(Canvas& canvas, bool maskable);

// Paints and writes every icon under `folder`; false with `error` set by the first that fails.
bool WriteAppIcons(const std::filesystem::path& folder, std::string& error);

}  // namespace slugger::art
