#pragma once
// The resume-advert hook shared by the menu, every mission scene and `Openscript`: called
// from their app pause/resume hooks with the flag the engine gives.
void resumeAdvertHook(bool paused);
