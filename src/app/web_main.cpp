// slugger in a browser page: the page's query (?seed=N&lang=zh, as src/app/web_host.js turns it into
// arguments) chooses what the command line would; the web host does the rest once the browser's storage
// has answered. main() returns at once and the page keeps the game running.
#include <cstdio>
#include <optional>

#include "app/app_options.h"
#include "app/web_host.h"

int main(int argc, char** argv) {
  int exitCode = 0;
  std::optional<slugger::AppOptions> options = slugger::AppOptions::Parse(argc, argv, exitCode);
  if (!options) {
    std::fprintf(stderr, "slugger: the page's query was not understood; playing with the defaults\n");
    options.emplace();
  }
  slugger::WebHost::Launch(*options);
  return 0;
}
