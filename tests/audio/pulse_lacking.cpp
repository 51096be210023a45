// A stand-in for a broken libpulse install: the first function the game calls, and none of
// the others.
extern "C" void* pa_threaded_mainloop_new() {
    return nullptr;
}
