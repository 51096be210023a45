// A library for the loader's tests: one function of a known answer, and nothing else.
extern "C" int kolpin_stand_in_answer() {
    return 4217;
}
