#!/usr/bin/env bash
# Builds libmuslm.so: emscripten's copy of musl's float maths (the functions the desktop game and Debian's
# Bullet import), compiled natively, so LD_PRELOAD=./libmuslm.so build/slugger ... computes with the
# browser's C maths library.
set -euo pipefail
M=/usr/share/emscripten/system/lib/libc/musl
out=$(mktemp -d)
cp "$M/src/internal/libm.h" "$out/"
cp "$M/arch/generic/fp_arch.h" "$out/" 2>/dev/null || : >"$out/fp_arch.h"
# glibc's math.h declares its own double kernels under the same names.
sed -i -E '/^hidden long double/d; /^hidden double __/d' "$out/libm.h"
objects=()
for f in sinf cosf sincosf tanf atan2f atanf asinf acosf expf logf powf cbrtf __sindf __cosdf __tandf __rem_pio2f \
  __rem_pio2_large exp2f_data logf_data powf_data __math_oflowf __math_uflowf __math_xflowf __math_invalidf \
  __math_divzerof; do
  gcc -O2 -fPIC -ffp-contract=off -fno-builtin '-Dhidden=__attribute__((visibility("hidden")))' -I"$out" \
    -I"$M/src/math" -c "$M/src/math/$f.c" -o "$out/$f.o"
  objects+=("$out/$f.o")
done
gcc -shared -o libmuslm.so "${objects[@]}"
