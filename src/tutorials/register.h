#pragma once
// The first day's dialogue and the room hints.
void registerTutorialScripts();
