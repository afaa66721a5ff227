/* Sanitized test builds only: a dlclose that leaves the library mapped until the process ends.
 * The GL driver is unloaded when the window's context goes, and what it never frees would then
 * reach LeakSanitizer from an unnamed module, out of reach of scripts/lsan.supp, which names the
 * driver's libraries; left mapped, they keep their names and their suppressions. */
int dlclose(void* handle) {
    (void)handle;
    return 0;
}
