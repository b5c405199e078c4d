#include "portable_math.h"

#include <cmath>

namespace slugger::sound {

namespace {

constexpr double TWO_PI = 6.283185307179586476925;
constexpr double LN2 = 0.693147180559945309417;
constexpr double SQRT_HALF = 0.707106781186547524401;

// Taylor series of sin(a) for |a| <= π/2; the first omitted term is below 1e-12.
double SinQuadrant(double a) {
  const double a2 = a * a;
  double sum = 1.0;
  for (int n = 15; n >= 3; n -= 2) sum = 1.0 - a2 / (n * (n - 1)) * sum;
  return a * sum;
}

}  // namespace

double SinCycles(double cycles) {
  double x = cycles - std::floor(cycles);  // exact
  double sign = 1.0;
  if (x >= 0.5) {
    x -= 0.5;
    sign = -1.0;
  }
  if (x > 0.25) x = 0.5 - x;
  return sign * SinQuadrant(x * TWO_PI);
}

double CosCycles(double cycles) { return SinCycles(cycles + 0.25); }

double Exp(double x) {
  if (x < -700.0) return 0.0;
  if (x > 700.0) return HUGE_VAL;
  // x = k·ln2 + r with |r| <= ln2/2; floor and ldexp are exact.
  const double k = std::floor(x / LN2 + 0.5);
  const double r = x - k * LN2;
  double sum = 1.0;
  for (int n = 14; n >= 1; --n) sum = 1.0 + r / n * sum;
  return std::ldexp(sum, static_cast<int>(k));
}

double Log(double x) {
  int exponent = 0;
  double m = std::frexp(x, &exponent);  // exact: x = m·2^exponent, m in [0.5, 1)
  if (m < SQRT_HALF) {
    m *= 2.0;
    exponent -= 1;
  }
  // ln m = 2·atanh(s) with |s| <= 0.172: the series converges fast.
  const double s = (m - 1.0) / (m + 1.0);
  const double s2 = s * s;
  double sum = 0.0;
  for (int n = 23; n >= 1; n -= 2) sum = 1.0 / n + s2 * sum;
  return 2.0 * s * sum + exponent * LN2;
}

double Pow(double base, double exponent) { return Exp(exponent * Log(base)); }

double Tanh(double x) {
  if (x > 20.0) return 1.0;
  if (x < -20.0) return -1.0;
  const double e = Exp(2.0 * x);
  return (e - 1.0) / (e + 1.0);
}

double DbToGain(double decibels) { return Pow(10.0, decibels / 20.0); }

}  // namespace slugger::sound
