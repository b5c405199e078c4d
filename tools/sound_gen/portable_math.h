// Transcendental functions from additions, multiplications and divisions only, so the generated sound is
// the same bytes whatever the C library: the platform's sin, exp and log may differ in the last bit, and
// that bit can flip a rounded 16-bit sample. Accurate to far below one step of a 16-bit sample.
#pragma once

namespace slugger::sound {

// sin(2π·cycles): phases are kept in cycles, so an oscillator never accumulates multiples of π.
double SinCycles(double cycles);
double CosCycles(double cycles);
double Exp(double x);
// Natural logarithm of a positive x.
double Log(double x);
// base^exponent for a positive base.
double Pow(double base, double exponent);
double Tanh(double x);
// 10^(decibels/20): the amplitude of a level given in dBFS.
double DbToGain(double decibels);

}  // namespace slugger::sound
