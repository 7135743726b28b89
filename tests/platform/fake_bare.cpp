// A library that loads but exports none of the system functions.
extern "C" int FakeBareMarker() { return 1; }
