/*
 * Pairs two dumps of float results per function by position, compares them as raw 32-bit words,
 * and prints how many differ.
 */
#include <stdio.h>
#include <stdint.h>
#include <stdlib.h>
int main(void) {
  const char* names[4] = {"sinf", "cosf", "atan2f", "asinf"};
  for (int i = 0; i < 4; ++i) {
    char pa[64], pb[64];
    snprintf(pa, 64, "n/out_%s.bin", names[i]); snprintf(pb, 64, "w/out_%s.bin", names[i]);
    FILE *a = fopen(pa, "rb"), *b = fopen(pb, "rb");
    uint32_t x, y; unsigned long long n = 0, d = 0, big = 0;
    /* Same-signed neighbouring floats have consecutive bit patterns, so the integer gap counts
       ulps; +0 against -0 gives 2^31 and lands in `big`. Counting ends with the shorter file. */
    while (fread(&x, 4, 1, a) == 1 && fread(&y, 4, 1, b) == 1) { ++n; if (x != y) { ++d; if (llabs((long long)x - (long long)y) > 1) ++big; } }
    printf("%s: %llu inputs, %llu differ (%llu by more than 1 ulp)\n", names[i], n, d, big);
  }
  return 0;
}
