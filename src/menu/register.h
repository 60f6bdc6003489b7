#pragma once
// The splash, the main menu, the settings panel and the music.
void registerMenuScripts();
