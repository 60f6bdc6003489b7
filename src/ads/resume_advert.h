#pragma once
// The resume advert: an app-open advert shown when the player comes back to the game from
// the device's home screen, but not when they come back from something the game itself
// opened (a store page, the share sheet, an interstitial), which clears
// `missionState().backgroundAdvertDue` on the way out.

// What one call of the hook did.
enum class ResumeAdvertStep { Nothing, AdvertAsked, FlagRestored };

// Shared by the menu, every mission scene and `Openscript`: called from their app
// pause/resume hooks with the flag the engine gives.
ResumeAdvertStep resumeAdvertHook(bool paused);

// Asks the app-open package for its first advert (the menu does, when it starts).
void loadResumeAdvert();
