#pragma once
// Light flicker and the drag component.
void registerEffectScripts();
