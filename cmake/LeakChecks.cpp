// Linked into every program of the sanitizer build, so that the leak check reports our leaks and not the system's.

/// The graphics driver keeps memory in its globals, which would look lost once it was unloaded.
extern "C" int dlclose(void*) {
    return 0;
}

/// SDL opens a D-Bus connection and, on purpose, never shuts the library down.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
