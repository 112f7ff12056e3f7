// Linked into every program. It lets LeakSanitizer tell our leaks from what the system's libraries keep until exit.
#if __has_feature(address_sanitizer)

// A driver that is unloaded takes its pointers and symbols with it, and all that it held would look leaked.
extern "C" int dlclose(void*) { return 0; }

extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri\n"
           "leak:libdbus-1\n"
           "leak:libfontconfig\n"
           "leak:libglib-2.0\n"
           // The video decoders bring in a transport library that keeps an error object for each thread.
           "leak:libsrt\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

#endif
