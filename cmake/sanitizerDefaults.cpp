// Part of every program in the debug preset.
//
// The sanitizers of g++ 12 guess the size of a loaded library's thread-local storage from the bytes before it. With the
// OpenGL driver they now and then guess wrong, and the leak check crashes. Without the guess it still scans that
// memory.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "intercept_tls_get_addr=0";
}
