// Child process of the preference store's kill test: saves the store at argv[1] over and over, each
// time with every value derived from the next iteration number, and prints that number once Save has
// returned. It continues from the iteration already stored, so every save in a file's life is unique.
#include <cstdio>

#include "../platform/prefs/prefs_writer_values.h"
#include "platform/prefs/pref_store.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: prefs_writer STORE_FILE\n");
    return 2;
  }
  slugger::PrefStore store{std::filesystem::path(argv[1])};
  int32_t iteration = store.GetInt(slugger::prefs_writer::ITERATION_KEY, 0);
  for (;;) {
    ++iteration;
    slugger::prefs_writer::Fill(store, iteration);
    if (!store.Save()) return 1;
    std::printf("%d\n", iteration);
    std::fflush(stdout);
  }
}
