// A stand-in for a broken FluidSynth install: a library with one of the synthesizer's functions
// and none of the others.
extern "C" void* new_fluid_settings() {
    return nullptr;
}
