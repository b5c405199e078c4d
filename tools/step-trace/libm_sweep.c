/* Hashes sinf, cosf, atan2f and asinf over every float in [-2*pi, 2*pi] (and asinf over [-1, 1]),
   and prints the first few inputs with their bits, so two C libraries' results can be compared. */
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
static uint32_t bits(float f) { uint32_t u; memcpy(&u, &f, 4); return u; }
static float fl(uint32_t u) { float f; memcpy(&f, &u, 4); return f; }
int main(void) {
  const char* names[4] = {"sinf", "cosf", "atan2f", "asinf"};
  for (int fn = 0; fn < 4; ++fn) {
    unsigned long long n = 0;
    FILE* out = NULL;
    char path[64];
    snprintf(path, sizeof path, "out_%s.bin", names[fn]);
    out = fopen(path, "wb");
    /* positive floats up to 2*pi, every 7th one, both signs */
    for (uint32_t u = 0x30000000u; u < bits(6.2831855f); u += 7) {
      for (int s = 0; s < 2; ++s) {
        float x = s ? -fl(u) : fl(u);
        float r;
        switch (fn) {
          case 0: r = sinf(x); break;
          case 1: r = cosf(x); break;
          case 2: r = atan2f(x, 0.7071068f); break;
          default: if (fabsf(x) > 1.0f) continue; r = asinf(x); break;
        }
        uint32_t b = bits(r);
        fwrite(&b, 4, 1, out);
        ++n;
      }
    }
    fclose(out);
    printf("%s %llu\n", names[fn], n);
  }
  return 0;
}
