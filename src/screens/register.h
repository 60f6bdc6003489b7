#pragma once
// The level-flow screens: pause, results, back and scene loading; the mission map.
void registerFlowScripts();
void registerMapScripts();
