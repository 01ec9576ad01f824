// Linked into the sanitizer builds' programs only. The leak check runs at the very end of the
// process, after the system's libraries have unloaded what they loaded themselves (the video
// driver, when the window closes). Blocks that only such a library pointed at then show as leaks,
// and with the library gone their frames read "<unknown module>", which no suppression can name.
// Keeping every library loaded to the end keeps those blocks reachable, as they are in a normal
// run; a leak of the game's own is unaffected.
extern "C" int dlclose(void*) { return 0; }
