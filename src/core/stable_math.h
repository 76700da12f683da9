#pragma once
// Trigonometry computed by the game itself, so that it gives the same bits on every system. The
// C libraries of Linux and Windows differ in the last bits of sin, cos, atan and asin, and a run
// recorded on one must play out identically on the other: whatever the simulation turns into
// headings and directions goes through these. They use only + - * / and sqrt, which IEEE
// arithmetic rounds alike everywhere, and are accurate to about one unit in the last place.
// Drawing-only code may keep the library's functions.

double stableSin(double radians);
double stableCos(double radians);
// Arc tangent in -pi/2..pi/2.
double stableAtan(double x);
// Arc sine in -pi/2..pi/2; NaN outside -1..1, as the library's.
double stableAsin(double x);
