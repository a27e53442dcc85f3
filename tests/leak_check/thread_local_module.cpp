// A library with a thread-local variable, loaded at run time as the graphics drivers are, so that the C library
// allocates its thread-local block with malloc on first use.

extern "C" {

thread_local char threadLocalBlock[24];

char* threadLocalBlockOfThisThread() {
    return threadLocalBlock;
}
}
