// Linked into the sanitized programs that draw, so that the leak check reports our leaks only.

/// Fontconfig links its patterns by offsets, which the check cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// Keeps the graphics drivers loaded: unloading them would turn all that their globals hold into leaks.
extern "C" int dlclose(void*) {
    return 0;
}
