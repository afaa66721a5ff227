// OnlineServices: hooks the engine's network pieces to the game's settings at start-up — the
// download client's frame and quit hooks, the store's web pages for desktops, and the network-time
// source (an SNTP client when a time server is set; without one, time requests fail at once).
#pragma once

class OnlineServices {
public:
    // After the settings are loaded (and again after Application::ResetForTests()).
    static void Connect();
};
