#pragma once
// Each group of stations makes its script classes known to scene data.
void registerChairsScripts();
void registerBedsScripts();
void registerRoomsScripts();
